#include "units/play/files/FlacHeader.h"

#include "units/play/files/HeaderBytes.h"

namespace kiv::play
{
namespace
{
/** The stream's format as a frame header gives it; 0 where it refers to the stream information. */
struct FlacFormat
{
    uint32_t sampleRate = 0, numChannels = 0, bits = 0;
};

/** The sync code that begins every frame header, and the bit after it, which is always 0. */
constexpr uint32_t frameSync = 0x7ffc;
constexpr size_t frameNumberOffset = 4;
constexpr int maxFrameHeaderBytes = 16;

/** Codes of block sizes and rates that the header gives after the frame's number, in 8 or 16 bits; the rate codes
    above kilohertz give hertz or tens of hertz. */
constexpr uint32_t blockSizeIn8Bits = 6, blockSizeIn16Bits = 7;
constexpr uint32_t rateInKilohertz = 12, rateInTensOfHertz = 14, invalidRate = 15;

constexpr uint32_t firstStereoCode = 8, lastChannelCode = 10, reservedBitsCode = 3;

constexpr uint32_t streamInfoType = 0;
constexpr int streamInfoLength = 34, maxBlocks = 1024;
constexpr size_t streamInfoFormatOffset = 10;

uint32_t byteAt (std::string_view bytes, size_t offset) { return static_cast<uint8_t> (bytes[offset]); }

/** The checksum that ends a frame header. */
uint8_t getHeaderCrc (std::string_view bytes)
{
    constexpr uint8_t polynomial = 0x07;
    uint8_t crc = 0;

    for (const auto byte : bytes)
    {
        crc ^= static_cast<uint8_t> (byte);

        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint8_t> ((crc & 0x80) != 0 ? (crc << 1) ^ polynomial : crc << 1);
    }

    return crc;
}

/** The format that a whole frame header at the start of those bytes gives, or nothing if they begin none. */
std::optional<FlacFormat> readFrameHeader (std::string_view bytes)
{
    static constexpr std::array<uint32_t, rateInKilohertz> rates { 0,     88200, 176400, 192000, 8000,  16000,
                                                                   22050, 24000, 32000,  44100,  48000, 96000 };
    static constexpr std::array<uint32_t, 8> bits { 0, 8, 12, 0, 16, 20, 24, 32 };

    if (bytes.size() <= frameNumberOffset || (readBigEndian (bytes) >> 17) != frameSync)
        return {};

    const auto blockCode = byteAt (bytes, 2) >> 4, rateCode = byteAt (bytes, 2) & 15;
    const auto channelCode = byteAt (bytes, 3) >> 4, bitsCode = (byteAt (bytes, 3) >> 1) & 7;

    if (blockCode == 0 || rateCode == invalidRate || channelCode > lastChannelCode || bitsCode == reservedBitsCode
        || (byteAt (bytes, 3) & 1) != 0)
        return {};

    // The frame's number is coded as UTF-8 codes a character, in 1 to 7 bytes.
    const auto numberLength = std::countl_one (static_cast<uint8_t> (byteAt (bytes, frameNumberOffset)));
    auto end = frameNumberOffset + static_cast<size_t> (std::max (1, numberLength));
    end += blockCode == blockSizeIn8Bits ? 1 : blockCode == blockSizeIn16Bits ? 2 : 0;
    const auto rateStart = end;
    end += rateCode == rateInKilohertz ? 1 : rateCode > rateInKilohertz ? 2 : 0;

    if (numberLength == 1 || numberLength == 8 || end >= bytes.size()
        || getHeaderCrc (bytes.substr (0, end)) != byteAt (bytes, end))
        return {};

    const auto readRate = [&]
    {
        if (rateCode < rateInKilohertz)
            return rates[rateCode];

        if (rateCode == rateInKilohertz)
            return byteAt (bytes, rateStart) * 1000;

        const auto value = byteAt (bytes, rateStart) << 8 | byteAt (bytes, rateStart + 1);
        return rateCode == rateInTensOfHertz ? value * 10 : value;
    };

    return FlacFormat { readRate(), channelCode < firstStereoCode ? channelCode + 1 : 2, bits[bitsCode] };
}
} // namespace

bool agreesWithFirstFlacFrame (juce::InputStream& stream, int64_t metadataStart)
{
    auto position = metadataStart;
    std::string info;
    auto isLast = false;

    for (int count = 0; count < maxBlocks && ! isLast; ++count)
    {
        const auto header = readAt (stream, position, 4);

        if (header.size() < 4 || (count == 0 && (byteAt (header, 0) & 0x7f) != streamInfoType))
            return false;

        if (count == 0)
            info = readAt (stream, position + 4, streamInfoLength);

        isLast = (byteAt (header, 0) & 0x80) != 0;
        position += 4 + (readBigEndian (header) & 0xffffff);
    }

    const auto frame = readFrameHeader (readAt (stream, position, maxFrameHeaderBytes));

    if (! isLast || info.size() < streamInfoLength || ! frame)
        return false;

    // 20 bits of rate, 3 of channels less one and 5 of bits less one.
    const auto packed = readBigEndian (std::string_view (info).substr (streamInfoFormatOffset));
    const FlacFormat stated { packed >> 12, ((packed >> 9) & 7) + 1, ((packed >> 4) & 31) + 1 };
    const auto agrees = [] (uint32_t given, uint32_t expected) { return given == 0 || given == expected; };
    return frame->numChannels == stated.numChannels && agrees (frame->bits, stated.bits)
           && agrees (frame->sampleRate, stated.sampleRate);
}
} // namespace kiv::play
