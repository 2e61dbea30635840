#include "units/play/files/Mp3EncoderTag.h"

namespace kiv::play
{
namespace
{
/** How much later than the encoder meant the framework's decoder gives each sample, from its synthesis filters.
    Measured on files of MPEG 1, 2 and 2.5 at 8 to 48 kHz: the same for all.
*/
constexpr int decoderDelaySamples = 529;

/** Enough for the frame's header, its side information, the tag's fields and the extension. */
constexpr int frameStartBytes = 192;

constexpr int extensionBytes = 36, extensionChecksumOffset = 34;
constexpr int delayOffset = 21;

constexpr uint32_t hasFrames = 1, hasBytes = 2, hasTableOfContents = 4, hasQuality = 8;

uint32_t readBigEndian (const uint8_t* bytes) { return juce::ByteOrder::bigEndianInt (bytes); }

/** The checksum that lame gives the extension: CRC-16 over the frame up to it. */
uint16_t getChecksum (std::span<const uint8_t> bytes)
{
    uint32_t crc = 0;

    for (const auto byte : bytes)
    {
        crc ^= byte;

        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xa001 : crc >> 1;
    }

    return static_cast<uint16_t> (crc);
}

/** Where the decoder starts to look for frames: after one ID3 tag, which it skips whole but for a footer. */
int64_t getStreamStart (juce::InputStream& stream)
{
    uint8_t header[10] {};

    if (stream.read (header, sizeof (header)) != sizeof (header) || std::memcmp (header, "ID3", 3) != 0
        || header[4] == 0xff || ((header[6] | header[7] | header[8] | header[9]) & 0x80) != 0)
        return 0;

    // The size is written in bytes of 7 bits.
    return 10 + ((header[6] << 21) | (header[7] << 14) | (header[8] << 7) | header[9]);
}
} // namespace

std::optional<Mp3EncoderTag> Mp3EncoderTag::read (juce::InputStream& stream)
{
    std::array<uint8_t, frameStartBytes> frame {};

    if (! stream.setPosition (getStreamStart (stream))
        || stream.read (frame.data(), frameStartBytes) != frameStartBytes)
        return {};

    const auto header = readBigEndian (frame.data());
    const auto isMpeg1 = ((header >> 19) & 3) == 3, isMono = ((header >> 6) & 3) == 3;
    constexpr uint32_t layer3 = 1;

    if ((header >> 21) != 0x7ff || ((header >> 17) & 3) != layer3)
        return {};

    // The tag stands where the side information of a frame of sound would.
    const auto tagStart = frame.begin() + 4 + (isMpeg1 ? (isMono ? 17 : 32) : (isMono ? 9 : 17));

    if (! std::equal (tagStart, tagStart + 4, "Xing") && ! std::equal (tagStart, tagStart + 4, "Info"))
        return {};

    const auto flags = readBigEndian (&tagStart[4]);
    const auto numFrames = (flags & hasFrames) != 0 ? readBigEndian (&tagStart[8]) : 0u;
    const auto extensionOffset = (tagStart - frame.begin()) + 8 + ((flags & hasFrames) != 0 ? 4 : 0)
                                 + ((flags & hasBytes) != 0 ? 4 : 0) + ((flags & hasTableOfContents) != 0 ? 100 : 0)
                                 + ((flags & hasQuality) != 0 ? 4 : 0);

    if (extensionOffset + extensionBytes > frameStartBytes)
        return {};

    // ffmpeg names itself and leaves the checksum to chance; others that write the extension do as lame does.
    const auto* extension = &frame[static_cast<size_t> (extensionOffset)];
    const auto encoder = std::string_view (reinterpret_cast<const char*> (extension), 4);
    const auto checksum =
        static_cast<uint16_t> ((extension[extensionChecksumOffset] << 8) | extension[extensionChecksumOffset + 1]);

    if (encoder != "LAME" && encoder != "Lavc" && encoder != "Lavf"
        && checksum != getChecksum ({ frame.data(), static_cast<size_t> (extensionOffset + extensionChecksumOffset) }))
        return {};

    const auto* gaps = extension + delayOffset;
    return Mp3EncoderTag { .delaySamples = (gaps[0] << 4) | (gaps[1] >> 4),
                           .paddingSamples = ((gaps[1] & 15) << 8) | gaps[2],
                           .numFrames = numFrames,
                           .frameSamples = isMpeg1 ? 1152 : 576 };
}

juce::Range<int64_t> Mp3EncoderTag::findSound (int64_t numDecoded) const noexcept
{
    const auto start = static_cast<int64_t> (delaySamples) + decoderDelaySamples;

    if (start >= numDecoded)
        return { 0, numDecoded };

    // The padding follows the end of the stream as encoded: of a file cut short or run on, only the start is known.
    if (numFrames * frameSamples != numDecoded)
        return { start, numDecoded };

    // The decoder's delay holds back the last few samples of a short padding, which it never gives.
    const auto end = std::min (numDecoded - paddingSamples + decoderDelaySamples, numDecoded);
    return end > start ? juce::Range<int64_t> { start, end } : juce::Range<int64_t> { 0, numDecoded };
}
} // namespace kiv::play
