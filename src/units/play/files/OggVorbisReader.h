#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::play
{
/** Reads an Ogg Vorbis file in order from its first sample to its last, and fails from the decoder's first error on.
    The framework's reader seeks wherever a read does not follow on from its last, as every read after a failed one
    does; the decoder, asked again after a setup header that it could not build, goes on with half-built codebooks and
    divides by zero. One thread at a time.
*/
struct OggVorbisReader final : juce::AudioFormatReader
{
    /** Nothing if the decoder cannot open the stream, which then stays the caller's; else the reader owns it. */
    static std::unique_ptr<juce::AudioFormatReader> open (juce::InputStream*);

    ~OggVorbisReader() override;

    /** Fails for a read that does not begin where the last one ended, and for every read after the decoder failed. A
        hole where pages are missing is passed over, so that what follows comes that much earlier; what the stream
        then lacks at its end is silence.
    */
    bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                      juce::int64 startSampleInFile, int numSamples) override;

private:
    struct Decoder;

    explicit OggVorbisReader (juce::InputStream*);

    /** Whether the link that the decoder has reached has the first one's channels and rate. */
    bool isLikeFirstLink (int link);

    std::unique_ptr<Decoder> decoder;
    juce::int64 nextSample = 0;
    bool failed = false;
};
} // namespace kiv::play
