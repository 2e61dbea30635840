#pragma once

#include "core/module/AudioProcessor.h"

namespace kiv
{
/** A host's block, of any length. The inputs and the outputs are the same channels. */
template <typename Sample>
struct IODynBuffers
{
    std::span<Sample* const> inputs, outputs;
    int numSamples = 0;
};

/** A processor that faces a host or a device: it takes blocks of any length. */
struct DynamicAudioProcessor : AudioProcessor
{
    /** Under a MessageThreadLock, while nothing is being processed. */
    virtual void prepare (float sampleRate, int maximumBlockSize) = 0;

    // Audio thread.
    virtual void process (IODynBuffers<Float> buffers, juce::MidiBuffer& midi) = 0;
    virtual void processBypassed (IODynBuffers<Float>, juce::MidiBuffer&) {}

    /** Any thread. */
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

private:
    IODynBuffers<Float> makeViews (juce::AudioBuffer<float>& buffer) const noexcept;
};
} // namespace kiv
