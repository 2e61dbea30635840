#pragma once

#include "core/Random.h"
#include "core/modulation/Reader.h"

namespace kiv
{
/** A modulation source that either runs one engine for all its wires or, while "polyadic" is on, one for each.

    SourceReaders is a ReaderGroup whose read (rate) gives the settings of one step, and whose makeEngine (rate, seed)
    gives a fresh SourceEngine; that engine's next (settings) gives the step's value. An engine that is not in use
    keeps its state, and the sources behind its readers rest.
*/
template <typename SourceReaders, typename SourceEngine>
struct PolyadicProcessor : ModulationProcessor
{
    using Readers = SourceReaders;
    using Engine = SourceEngine;

    PolyadicProcessor (ProcessorSettings settings, Document& sourceDocument, const juce::Identifier& polyadicId)
        : document (sourceDocument), controlRate (settings.getControlRate()), polyadicReader (document, polyadicId)
    {
    }

    void process (IOBlocks, juce::MidiBuffer&) override
    {
        isPolyadic = polyadicReader.readBool (controlRate);
        shared.readers.setActive (! isPolyadic);

        if (! isPolyadic)
            sharedValue = shared.next (controlRate);
    }

    std::unique_ptr<ModulationSource::Instance> createInstance (ModulationSource::ParameterLink& link) override
    {
        return std::make_unique<Instance> (link, *this);
    }

    Document& document;

protected:
    const Readers& getReaders() const noexcept { return shared.readers; }

private:
    struct Voice
    {
        Voice (Document& document, float rate) : readers (document), engine (readers.makeEngine (rate, nextSeed())) {}

        Float next (float rate) noexcept { return engine.next (readers.read (rate)); }

        Readers readers;
        Engine engine;
    };

    struct Instance final : ModulationSource::Instance
    {
        Instance (ModulationSource::ParameterLink& wire, PolyadicProcessor& owner)
            : ModulationSource::Instance (wire), processor (owner), own (owner.document, owner.controlRate)
        {
        }

        void setRunning (bool running) noexcept override { own.readers.setActive (running); }

        Float next (float rate) noexcept override
        {
            own.readers.setActive (processor.isPolyadic);
            return processor.isPolyadic ? own.next (rate) : processor.sharedValue;
        }

        const PolyadicProcessor& processor;
        Voice own;
    };

    const float controlRate;
    ModulatedParameter::Reader polyadicReader;
    Voice shared { document, controlRate };

    // Written and read on the audio thread only: the sources run before anything that they modulate.
    bool isPolyadic = false;
    Float sharedValue = 0.0f;
};
} // namespace kiv
