#include "units/play/files/OggVorbisReader.h"

#include <vorbis/vorbisfile.h>

namespace kiv::play
{
namespace
{
size_t readFrom (void* destination, size_t size, size_t count, void* stream)
{
    const auto numBytes = static_cast<int> (std::min<size_t> (size * count, std::numeric_limits<int>::max()));
    return static_cast<size_t> (std::max (0, static_cast<juce::InputStream*> (stream)->read (destination, numBytes)))
           / size;
}

/** For the decoder's scan of the pages, as it opens them, for the links and the length. */
int seekIn (void* stream, ogg_int64_t offset, int whence)
{
    auto& input = *static_cast<juce::InputStream*> (stream);

    if (whence == SEEK_CUR)
        offset += input.getPosition();
    else if (whence == SEEK_END)
        offset += input.getTotalLength();

    return input.setPosition (offset) ? 0 : -1;
}

long tellOf (void* stream) { return static_cast<long> (static_cast<juce::InputStream*> (stream)->getPosition()); }
} // namespace

struct OggVorbisReader::Decoder
{
    ~Decoder()
    {
        if (isOpen)
            ov_clear (&file);
    }

    OggVorbis_File file {};
    bool isOpen = false;
};

OggVorbisReader::OggVorbisReader (juce::InputStream* stream)
    : AudioFormatReader (stream, "Ogg-Vorbis file"), decoder (std::make_unique<Decoder>())
{
    usesFloatingPointData = true;
    bitsPerSample = 16;
    sampleRate = 0.0;

    const ov_callbacks callbacks { readFrom, seekIn, nullptr, tellOf };
    decoder->isOpen = ov_open_callbacks (stream, &decoder->file, nullptr, 0, callbacks) == 0;

    if (const auto* info = decoder->isOpen ? ov_info (&decoder->file, 0) : nullptr)
    {
        numChannels = static_cast<unsigned> (std::max (0, info->channels));
        sampleRate = static_cast<double> (info->rate);
        lengthInSamples = std::max<juce::int64> (0, ov_pcm_total (&decoder->file, -1));

        // Opening a chain whose first stream is a single page leaves the decoder at the second one. Nothing has been
        // decoded yet, so going back is safe; if it fails, nothing more is.
        failed = ov_pcm_tell (&decoder->file) != 0 && ov_pcm_seek (&decoder->file, 0) != 0;
        lastPosition = ov_pcm_tell (&decoder->file);
    }
}

OggVorbisReader::~OggVorbisReader() = default;

std::unique_ptr<juce::AudioFormatReader> OggVorbisReader::open (juce::InputStream* stream)
{
    std::unique_ptr<OggVorbisReader> reader (new OggVorbisReader (stream));

    // Every packet takes a byte of its page at least, and gives half of the format's largest block at most. A length
    // beyond that comes of a damaged position on the last page, and would be read as hours of silence.
    constexpr juce::int64 maxSamplesPerByte = 4096;

    if (reader->sampleRate > 0.0 && reader->numChannels > 0
        && reader->lengthInSamples <= stream->getTotalLength() * maxSamplesPerByte)
        return reader;

    reader->input = nullptr;
    return nullptr;
}

bool OggVorbisReader::isLikeFirstLink (int link)
{
    const auto* first = ov_info (&decoder->file, 0);
    const auto* current = ov_info (&decoder->file, link);
    return current != nullptr && current->channels == first->channels && current->rate == first->rate;
}

bool OggVorbisReader::readSamples (int* const* destChannels, int numDestChannels, int startOffsetInDestBuffer,
                                   juce::int64 startSampleInFile, int numSamples)
{
    failed = failed || startSampleInFile != nextSample;
    nextSample += numSamples;

    const auto numCopied = std::min (numDestChannels, static_cast<int> (numChannels));
    int done = 0;

    const auto write = [&] (const float* const* source, int sourceOffset, int count)
    {
        for (int channel = 0; channel < numCopied; ++channel)
        {
            if (destChannels[channel] == nullptr)
                continue;

            auto* destination = reinterpret_cast<float*> (destChannels[channel]) + startOffsetInDestBuffer + done;

            if (source != nullptr)
                std::copy_n (source[channel] + sourceOffset, count, destination);
            else
                std::fill_n (destination, count, 0.0f);
        }

        done += count;
    };

    while (! failed && done < numSamples)
    {
        if (silenceOwed > 0)
        {
            const auto count = static_cast<int> (std::min<juce::int64> (silenceOwed, numSamples - done));
            write (nullptr, 0, count);
            silenceOwed -= count;
            continue;
        }

        if (! isHolding && numHeld > numReleased)
        {
            const auto count = std::min (numHeld - numReleased, numSamples - done);
            write (held.getArrayOfReadPointers(), numReleased, count);
            numReleased += count;
            continue;
        }

        const auto numWanted =
            isHolding ? std::min (numSamples - done, held.getNumSamples() - numHeld) : numSamples - done;
        float** decoded = nullptr;
        int link = 0;
        const auto count = ov_read_float (&decoder->file, &decoded, numWanted, &link);

        if (count == OV_HOLE)
        {
            startHolding();
            continue;
        }

        // Once the decoder has failed, going on reaches the division by zero.
        failed = count < 0 || (count > 0 && ! isLikeFirstLink (link));

        if (failed)
            break;

        if (count == 0)
        {
            // The stream ended before it told where the sound after the hole belongs.
            if (! std::exchange (isHolding, false) && numHeld == numReleased)
                break;

            continue;
        }

        const auto position = ov_pcm_tell (&decoder->file);

        if (isHolding)
            hold (decoded, static_cast<int> (count), position);
        else
            write (decoded, 0, static_cast<int> (count));

        lastPosition = position;
    }

    for (int channel = 0; channel < numDestChannels; ++channel)
    {
        const auto silentFrom = channel < numCopied ? done : 0;

        if (auto* destination = reinterpret_cast<float*> (destChannels[channel]))
            std::fill_n (destination + startOffsetInDestBuffer + silentFrom, numSamples - silentFrom, 0.0f);
    }

    return ! failed;
}

void OggVorbisReader::startHolding()
{
    if (std::exchange (isHolding, true))
        return;

    positionAtHole = lastPosition;
    held.setSize (static_cast<int> (numChannels), std::max (1, maxHeldValues / static_cast<int> (numChannels)), false,
                  false, true);
    numHeld = numReleased = 0;
}

void OggVorbisReader::hold (const float* const* decoded, int count, juce::int64 position)
{
    for (int channel = 0; channel < static_cast<int> (numChannels); ++channel)
        held.copyFrom (channel, numHeld, decoded[channel], count);

    numHeld += count;

    // The decoder learns the true position again at the end of a page, and jumps to it, past what was lost.
    if (position - count != lastPosition)
    {
        silenceOwed = std::max<juce::int64> (0, position - numHeld - positionAtHole);
        isHolding = false;
    }
    else if (numHeld == held.getNumSamples())
    {
        isHolding = false;
    }
}
} // namespace kiv::play
