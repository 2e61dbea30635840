#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::play
{
/** Puts a reader's channels in the WAV order (left, right, centre, LFE, back, side), by which the player deals them
    out to the outputs. Ogg Vorbis orders 3 to 8 channels by rules of its own, with the centre second and the LFE
    last; every other format read here comes in the WAV order already. One thread at a time.
*/
struct ChannelOrder
{
    ChannelOrder() = default;
    explicit ChannelOrder (const juce::AudioFormatReader&);

    /** The pointers to hand to the reader so that each channel that it decodes lands where the WAV order puts it. */
    float* const* arrange (juce::AudioBuffer<float>&);

private:
    /** For each channel of the WAV order, the reader's channel that holds it; empty when they are the same. */
    std::span<const int> readerChannels;
    std::vector<float*> destinations;
};
} // namespace kiv::play
