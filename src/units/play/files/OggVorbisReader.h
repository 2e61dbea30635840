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

    /** Fails for a read that does not begin where the last one ended, and for every read after the decoder failed.
        Where pages are missing, what they held is silence and what follows keeps its place, as the next page's
        position tells it.
    */
    bool readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                      juce::int64 startSampleInFile, int numSamples) override;

private:
    struct Decoder;

    explicit OggVorbisReader (juce::InputStream*);

    /** 4 MiB, about 10 s of stereo: far more than a page holds, unless the stream is damaged beyond placing. */
    static constexpr int maxHeldValues = 1 << 20;

    /** Whether the link that the decoder has reached has the first one's channels and rate. */
    bool isLikeFirstLink (int link);

    /** Keeps what the decoder gives after a hole until it knows where that belongs. */
    void startHolding();
    void hold (const float* const* decoded, int count, juce::int64 position);

    std::unique_ptr<Decoder> decoder;
    juce::int64 nextSample = 0;
    bool failed = false;

    /** The decoder's position after its last samples, and where it was when pages went missing. */
    juce::int64 lastPosition = 0, positionAtHole = 0;
    bool isHolding = false;
    juce::AudioBuffer<float> held;
    int numHeld = 0, numReleased = 0;
    juce::int64 silenceOwed = 0;
};
} // namespace kiv::play
