#include "units/play/files/Mp3EncoderTag.h"

#include "units/play/files/Id3Tags.h"
#include "units/play/files/Mp3Frame.h"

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

/** The checksum that lame and ffmpeg give the tag: CRC-16 of the polynomial 0x8005, its bits reflected, from 0. */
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

/** Whether the tag's checksum holds as either encoder computes it. lame covers the frame from its start up to the
    checksum. ffmpeg covers the first 190 bytes of the frame, with the checksum's own bytes as 0 and any past the end of
    a shorter frame as 0. Where the checksum begins at byte 190, in a stereo frame of MPEG 1, the two agree.
*/
bool holdsChecksum (std::array<uint8_t, frameStartBytes> frame, size_t checksumOffset, size_t frameBytes)
{
    constexpr size_t ffmpegCoveredBytes = 190;
    const auto checksum = static_cast<uint16_t> ((frame[checksumOffset] << 8) | frame[checksumOffset + 1]);

    if (getChecksum ({ frame.data(), checksumOffset }) == checksum)
        return true;

    frame[checksumOffset] = frame[checksumOffset + 1] = 0;
    std::fill (frame.begin() + static_cast<std::ptrdiff_t> (std::min (frameBytes, ffmpegCoveredBytes)), frame.end(), 0);
    return getChecksum ({ frame.data(), ffmpegCoveredBytes }) == checksum;
}
} // namespace

std::optional<Mp3EncoderTag> Mp3EncoderTag::read (juce::InputStream& stream)
{
    std::array<uint8_t, frameStartBytes> frame {};
    const auto start = skipId3Tags (stream);

    if (! start || ! stream.setPosition (*start) || stream.read (frame.data(), frameStartBytes) != frameStartBytes)
        return {};

    const auto header = readBigEndian (frame.data());
    const auto isMpeg1 = ((header >> 19) & 3) == 3, isMono = ((header >> 6) & 3) == 3;
    const auto frameBytes = getMp3FrameSize (header);

    if (frameBytes == 0)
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

    // A tag whose fields were changed, or that only looks like one, says nothing that can be trusted.
    if (extensionOffset + extensionBytes > frameStartBytes
        || ! holdsChecksum (frame, static_cast<size_t> (extensionOffset + extensionChecksumOffset),
                            static_cast<size_t> (frameBytes)))
        return {};

    const auto* gaps = &frame[static_cast<size_t> (extensionOffset + delayOffset)];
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
