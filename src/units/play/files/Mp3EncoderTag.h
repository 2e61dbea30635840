#pragma once

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** What an MP3 encoder adds around the sound: the delay before its first sample and the padding after its last, as the
    encoder's tag gives them (a Xing or Info frame with the extension that lame and ffmpeg write). Without them a file
    starts late and lasts too long, and a loop of it has a gap. Any thread.
*/
struct Mp3EncoderTag
{
    /** Reads the tag from the frame where the framework's decoder looks for one: the first, after the ID3 tags.
        Nothing if there is none there, it lacks the extension, or the extension's checksum fails. The stream's
        position is left anywhere.
    */
    static std::optional<Mp3EncoderTag> read (juce::InputStream&);

    /** The stretch of what the framework's decoder gives, that many samples in all, that holds the sound; all of them
        where the tag does not fit.
    */
    juce::Range<int64_t> findSound (int64_t numDecoded) const noexcept;

    int delaySamples = 0, paddingSamples = 0;

    /** The encoder's count of frames after the tag's own, 0 if it gives none; with its frames' length in samples. */
    int64_t numFrames = 0;
    int frameSamples = 1152;
};
} // namespace kiv::play
