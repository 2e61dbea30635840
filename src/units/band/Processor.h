#pragma once

#include "core/module/ModuleProcessor.h"
#include "units/band/Filter.h"
#include "units/band/ReaderSet.h"

namespace kiv::band
{
/** The sound of the band unit. It reads its parameters once a frame, not once a block.
    As a notifier it is raised when the number of active bands changes.
*/
struct Processor : ModuleProcessor, Notifier
{
    Processor (const ProcessorSettings& settings, Document& unitDocument);

    void process (IOBlocks buffers, juce::MidiBuffer&) override;
    void reset() override;
    int getLatencySamples() const override { return WeightedOverlapAddFft::latencySamples; }

    /** What the latest frame was filtered with; valid until the next call. Message thread. */
    const ActualParameters& readActualParameters() noexcept { return published.read(); }

    Document& document;

private:
    void startFrame() noexcept;
    void readParameters (ActualParameters& parameters) noexcept;

    const float frameRate;
    ModulatedParameter::Reader mixReader;
    std::array<ReaderSet, numBands> readerSets;
    ActualParametersBuffer published;
    int publishedCount = 0;
    BinGains binGains;
    DynArray<Filter> filters;
};
} // namespace kiv::band
