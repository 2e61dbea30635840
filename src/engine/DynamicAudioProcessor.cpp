/*
 * Adapts JUCE's callbacks to the views that subclasses work on: preparation runs under the message
 * thread lock, and each block is passed on as channel pointers without copying a sample.
 */
#include "engine/DynamicAudioProcessor.h"

#include "engine/MessageThreadLock.h"

namespace kiv
{
void DynamicAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    const MessageThreadLock lock;
    prepare (static_cast<float> (sampleRate), maximumBlockSize);
}

void DynamicAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    process (makeViews (buffer), midi);
}

void DynamicAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    processBypassed (makeViews (buffer), midi);
}

IODynBuffers<Float> DynamicAudioProcessor::makeViews (juce::AudioBuffer<float>& buffer) const noexcept
{
    const auto viewOf = [&] (int numChannels)
    {
        // The smaller count wins, so no view reaches past the buffer. With one input, two outputs
        // and a buffer of two channels, the views have one and two channels, and both start at
        // channel 0.
        return std::span (buffer.getArrayOfWritePointers(),
                          static_cast<size_t> (std::min (numChannels, buffer.getNumChannels())));
    };

    return { viewOf (getTotalNumInputChannels()), viewOf (getTotalNumOutputChannels()), buffer.getNumSamples() };
}
} // namespace kiv
