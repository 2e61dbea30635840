#pragma once

#include "core/document/Document.h"
#include "units/play/files/ChannelOrder.h"
#include "units/play/files/FileSignature.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace kiv::play
{
/** As the file's header gives them; all 0 when there is no file. */
struct FileInfo
{
    int numChannels = 0;
    double sampleRate = 0.0;
    int64_t lengthInSamples = 0;
};

/** Reads an audio file from start to end without trusting it. One thread at a time. */
struct AudioFile : Nocopy
{
    static constexpr auto corruptedMessage = "File is corrupted";

    /** Tries the formats that the name suggests and the header confirms. */
    Error open (juce::AudioFormatManager&, const juce::File&);

    FileInfo getInfo() const;

    /** The true number of samples; nothing if the file is damaged or the work was cancelled. An MP3 file is decoded
        for it, since its header may be far out either way, and loses what its encoder's tag says the encoder added.
        An Ogg file is damaged for it if it chains streams of other channels or rates. Call it before reading.
    */
    std::optional<int64_t> measure (const std::function<bool()>& isCancelled);

    /** Fills the buffer from its start with finite samples and returns how many, or nothing if the file is damaged. */
    std::optional<int> readNext (juce::AudioBuffer<float>&);

    bool isFinished() const noexcept { return position >= length; }
    double getProgress() const noexcept { return static_cast<double> (position) / static_cast<double> (length); }

private:
    struct WatchedStream;

    bool openAs (juce::AudioFormat&, const juce::File&);
    bool isHeaderPlausible() const;
    bool isUncompressed() const;
    bool isFormat (juce::StringRef name) const;
    bool skipMp3EncoderGap (int64_t numDecoded);

    std::unique_ptr<juce::AudioFormatReader> reader;

    /** The reader owns it. */
    WatchedStream* stream = nullptr;

    /** As the file's signature asks for it. */
    FileSignature::ReaderSetup setup;

    ChannelOrder order;

    /** Of the reader's samples, where the sound starts. */
    int64_t firstSample = 0;

    int64_t position = 0, length = 0;
};

/** Makes every sample that is not finite 0. */
void silenceNonFinite (std::span<float>) noexcept;
} // namespace kiv::play
