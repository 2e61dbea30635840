/*
 * Drives a processor block by block, as a host does, on the calling thread. The rig prepares its
 * processor once and settle plays through playInBlocks, so the processor's state carries over from
 * one call to the next.
 */
#include "support/PluginRig.h"

namespace kiv::test
{
namespace
{
constexpr double sampleRate = 48000.0;
constexpr int settlingSamples = 32000;
} // namespace

Samples playInBlocks (juce::AudioProcessor& processor, const Samples& input, const std::vector<int>& blockSizes,
                      const juce::MidiBuffer& midi)
{
    const auto numChannels = std::max (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
    auto events = midi;
    Samples output;

    for (std::size_t block = 0; output.size() < input.size(); ++block)
    {
        // The sizes repeat, and the last block is cut to fit: 100 samples at a size of 64 run as
        // 64 and 36. There must be a positive size, or the loop would not end.
        const auto size =
            std::min (blockSizes[block % blockSizes.size()], static_cast<int> (input.size() - output.size()));
        juce::AudioBuffer<float> buffer (numChannels, size);

        for (int channel = 0; channel < numChannels; ++channel)
            buffer.copyFrom (channel, 0, input.data() + output.size(), size);

        processor.processBlock (buffer, events);
        // Later blocks must not repeat the first one's events, nor take in what the processor left
        // there.
        events.clear();
        output.insert (output.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + size);
    }

    return output;
}

juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

void restoreState (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

PluginRig::PluginRig()
{
    // JUCE's base class learns the rate and block size from this call, not from prepareToPlay.
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}

Document& PluginRig::addUnit (const juce::Identifier& type)
{
    processor.unitGraph.getModules().insertModule (-1, type);
    return processor.unitGraph.getUnits().back()->getDocument();
}

float PluginRig::settle (const juce::MidiBuffer& midi)
{
    // 32000 samples last two thirds of a second at 48 kHz.
    return playInBlocks (processor, Samples (settlingSamples, 1.0f), { blockSize }, midi).back();
}
} // namespace kiv::test
