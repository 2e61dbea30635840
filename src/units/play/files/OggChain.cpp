#include "units/play/files/OggChain.h"

#include <numeric>

namespace kiv::play
{
namespace
{
constexpr int pageHeaderBytes = 27, segmentCountOffset = 26, flagsOffset = 5;
constexpr uint8_t beginsStream = 2;

/** The identification header: a packet type of 1, "vorbis", the version, then the channels and the rate. */
constexpr int identificationBytes = 16, channelsOffset = 11, rateOffset = 12;

struct Format
{
    uint8_t numChannels;
    uint32_t sampleRate;

    bool operator== (const Format&) const = default;
};

/** The format that a page gives if it begins a Vorbis stream. */
std::optional<Format> readFormat (juce::InputStream& stream, const uint8_t* header)
{
    std::array<uint8_t, identificationBytes> packet {};

    if ((header[flagsOffset] & beginsStream) == 0
        || stream.read (packet.data(), identificationBytes) != identificationBytes
        || std::memcmp (packet.data(), "\x01vorbis", 7) != 0)
        return {};

    return Format { packet[channelsOffset], juce::ByteOrder::littleEndianInt (&packet[rateOffset]) };
}
} // namespace

bool isOggChainUniform (juce::InputStream& stream)
{
    std::optional<Format> first;

    // Where the pages stop making sense, the reader stops too.
    for (int64_t position = 0; stream.setPosition (position);)
    {
        std::array<uint8_t, pageHeaderBytes + 255> header {};

        if (stream.read (header.data(), pageHeaderBytes) != pageHeaderBytes
            || std::memcmp (header.data(), "OggS", 4) != 0)
            return true;

        const auto numSegments = header[segmentCountOffset];
        auto* segments = &header[pageHeaderBytes];

        if (stream.read (segments, numSegments) != numSegments)
            return true;

        const auto bodyStart = position + pageHeaderBytes + numSegments;

        if (const auto format = readFormat (stream, header.data()))
        {
            if (first && *format != *first)
                return false;

            first = first.value_or (*format);
        }

        position = bodyStart + std::accumulate (segments, segments + numSegments, int64_t { 0 });
    }

    return true;
}
} // namespace kiv::play
