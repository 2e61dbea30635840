#pragma once

#include "core/ChannelInfos.h"
#include "core/dsp/ScopesProcessor.h"
#include "core/realtime/RTValue.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace kiv::play
{
/** The audio that the playheads read, at the processor's rate: a file's or the recorder's.
    Whoever shows it holds a shared pointer. It is never freed on the audio thread.
*/
struct Source : Nocopy
{
    /** Leaves room in a FixedPoint for a voice that starts beyond the end and is scrubbed across the whole length. */
    static constexpr int maxNumSamples = 800'000'000;

    Source (ProcessorSettings, juce::AudioBuffer<float>&&, std::unique_ptr<ScopesProcessor>);

    // Any thread.
    int getNumChannels() const noexcept { return samples.getNumChannels(); }
    int getNumSamples() const noexcept { return numSamples; }
    double getDurationSeconds() const noexcept { return getNumSamples() / static_cast<double> (settings.sampleRate); }

    const ProcessorSettings settings;

    /** Audio thread. A take fills only the first numSamples of them. */
    juce::AudioBuffer<float> samples;
    RTValue<int> numSamples;

    const ChannelInfos channelInfos;

    /** Where each playhead in turn adds up its voices, a block for each channel. Audio thread. */
    DynArray<Block> scratch;

    /** The waveform, for displays. */
    const std::unique_ptr<ScopesProcessor> scopes;
};
} // namespace kiv::play
