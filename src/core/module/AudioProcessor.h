#pragma once

#include "core/document/Document.h"
#include "core/dsp/Buffers.h"

namespace kiv
{
/** The framework's processor with the answers that all of ours share. It has one "Input" and one "Output" bus. */
struct AudioProcessorBase : juce::AudioProcessor
{
    AudioProcessorBase();

    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }
    void releaseResources() override {}

    bool hasEditor() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    // Only a processor that faces a host has a state in bytes.
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

/** A processor whose state is a document. Message thread. */
struct AudioProcessor : AudioProcessorBase
{
    virtual Document& getDocument() = 0;

    /** The shared tree itself, not a copy. */
    virtual juce::ValueTree getState() { return getDocument().getState(); }
    virtual Error setState (juce::ValueTree state) { return getDocument().loadState (std::move (state)); }
};

/** A processor inside the engine: it is given fixed blocks, never a host's. */
struct StaticAudioProcessor : AudioProcessor
{
    /** Takes the channel counts from the buses. Message thread, while this processor is not being run. */
    virtual void prepare (float sampleRate) = 0;

    // Audio thread.
    virtual void process (IOBlocks buffers, juce::MidiBuffer& midi) = 0;
    virtual void processBypassed (IOBlocks, juce::MidiBuffer&) {}

    /** Sets the rate and the channel counts, then prepares. */
    void prepareWith (ProcessorSettings settings);

private:
    using AudioProcessor::processBlock;

    void prepareToPlay (double sampleRate, int) final { prepare (static_cast<float> (sampleRate)); }
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) final { jassertfalse; }
};
} // namespace kiv
