/*
 * Gives processors stereo buses at first, and lets prepareWith replace them with the channel
 * counts of the settings.
 */
#include "core/module/AudioProcessor.h"

namespace kiv
{
AudioProcessorBase::AudioProcessorBase()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo())
                                .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

void StaticAudioProcessor::prepareWith (ProcessorSettings settings)
{
    BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::canonicalChannelSet (settings.numInputs));
    layout.outputBuses.add (juce::AudioChannelSet::canonicalChannelSet (settings.numOutputs));

    // The layout and rate must be set before prepare, which takes its channel counts from the
    // buses.
    setBusesLayout (layout);
    setRateAndBufferSizeDetails (settings.sampleRate, kiv::blockSize);
    prepare (settings.sampleRate);
}
} // namespace kiv
