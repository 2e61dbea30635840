/*
 * Takes over the audio and its waveform.
 */
#include "units/play/Source.h"

namespace kiv::play
{
// Lengths and channel counts come from the member samples, which is declared before its
// dependents; the argument has been moved from by then.
Source::Source (ProcessorSettings processorSettings, juce::AudioBuffer<float>&& audio,
                std::unique_ptr<ScopesProcessor> waveform)
    : settings (processorSettings),
      samples (std::move (audio)),
      numSamples (samples.getNumSamples()),
      channelInfos (samples.getNumChannels()),
      scratch (static_cast<size_t> (samples.getNumChannels())),
      scopes (std::move (waveform))
{
}
} // namespace kiv::play
