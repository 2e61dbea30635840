#include "units/play/FileSignature.h"

namespace kiv::play
{
namespace
{
constexpr int headerBytes = 512;
constexpr int maxTags = 8;
constexpr int maxChunks = 64;

/** How far the decoder searches for its first frame header. */
constexpr int mp3SearchBytes = 32768;

/** Chance makes a run of this many frames of one kind in random bytes about once in 2^40 files. */
constexpr int minMp3Frames = 4;

/** Sync, version, layer and sample rate: what every frame of one stream shares. */
constexpr uint32_t mp3StreamMask = 0xfffe0c00;

constexpr int wavPcm = 1, wavFloat = 3, wavExtensible = 0xfffe;
constexpr int wavExtensibleLength = 40;

std::string readAt (juce::InputStream& stream, int64_t position, int numBytes)
{
    std::string bytes (static_cast<size_t> (numBytes), '\0');

    if (! stream.setPosition (position))
        return {};

    bytes.resize (static_cast<size_t> (std::max (0, stream.read (bytes.data(), numBytes))));
    return bytes;
}

uint32_t readBigEndian (std::string_view bytes) { return juce::ByteOrder::bigEndianInt (bytes.data()); }
uint32_t readLittleEndian (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianInt (&bytes[offset]);
}
uint16_t readShort (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianShort (&bytes[offset]);
}

/** Where the sound starts after that many ID3 tags at most. */
int64_t skipId3Tags (juce::InputStream& stream, int numTags = maxTags)
{
    int64_t position = 0;

    for (int count = 0; count < numTags; ++count)
    {
        const auto header = readAt (stream, position, 10);

        // The size is written in bytes of 7 bits.
        if (header.size() < 10 || ! header.starts_with ("ID3")
            || ((header[6] | header[7] | header[8] | header[9]) & 0x80))
            break;

        const auto size = (header[6] << 21) | (header[7] << 14) | (header[8] << 7) | header[9];
        const auto hasFooter = (header[5] & 0x10) != 0;
        position += 10 + size + (hasFooter ? 10 : 0);
    }

    return position;
}

/** The size of the Layer III frame that begins with that header; 0 if it begins none that the decoder reads. */
int getMp3FrameSize (uint32_t header)
{
    static constexpr std::array mpeg1Kbits { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
    static constexpr std::array mpeg2Kbits { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
    static constexpr std::array mpeg1Rates { 44100, 48000, 32000 };

    const auto version = (header >> 19) & 3; // MPEG 2.5, reserved, 2, 1
    const auto layer = (header >> 17) & 3;
    const auto bitrateIndex = (header >> 12) & 15;
    const auto rateIndex = (header >> 10) & 3;
    constexpr uint32_t layer3 = 1, mpeg1 = 3, mpeg2 = 2;

    // A bit rate of 0 is free format, which the decoder does not read.
    if ((header >> 21) != 0x7ff || version == 1 || layer != layer3 || bitrateIndex == 0 || bitrateIndex == 15
        || rateIndex == 3)
        return 0;

    const auto isMpeg1 = version == mpeg1;
    const auto rate = mpeg1Rates[rateIndex] >> (isMpeg1 ? 0 : version == mpeg2 ? 1 : 2);
    const auto kbits = (isMpeg1 ? mpeg1Kbits : mpeg2Kbits)[bitrateIndex];
    const auto padding = static_cast<int> ((header >> 9) & 1);
    return (isMpeg1 ? 144000 : 72000) * kbits / rate + padding;
}

/** Whether the decoder takes these bytes for a frame header of any layer, as it does when it looks for the first. */
bool looksLikeFrameHeader (std::string_view bytes)
{
    const auto header = readBigEndian (bytes);
    return (header >> 21) == 0x7ff && ((header >> 17) & 3) != 0 && ((header >> 12) & 15) != 15
           && ((header >> 10) & 3) != 3 && (header & 3) != 2;
}

/** Whether frames of one stream follow each other from the first header that the decoder finds after that position,
    enough of them or up to the end of the file. The decoder takes its rate and channels from that first header,
    whatever bytes come before it.
*/
bool startsMp3Frames (juce::InputStream& stream, int64_t position)
{
    const auto searched = readAt (stream, position, mp3SearchBytes + 3);
    size_t skipped = 0;

    while (skipped + 4 <= searched.size() && ! looksLikeFrameHeader (std::string_view (searched).substr (skipped, 4)))
        ++skipped;

    // A stream of fewer frames that ends the file counts only where nothing but zeros comes before it: after other
    // bytes, a single header whose frame happens to reach the end is no rare chance.
    const auto mayEndEarly = std::ranges::all_of (searched.substr (0, skipped), [] (char byte) { return byte == 0; });
    position += static_cast<int64_t> (skipped);
    uint32_t first = 0;

    for (int count = 0; count < minMp3Frames; ++count)
    {
        if (position == stream.getTotalLength())
            return count > 0 && mayEndEarly;

        const auto bytes = readAt (stream, position, 4);
        const auto header = bytes.size() == 4 ? readBigEndian (bytes) : 0;
        first = count == 0 ? header : first;
        const auto size = getMp3FrameSize (header);

        if (size == 0 || (header & mp3StreamMask) != (first & mp3StreamMask))
            return false;

        position += size;
    }

    return true;
}

/** The start of the first chunk of that name in a RIFF or an IFF file, or nothing if it has none. */
std::string findChunk (juce::InputStream& stream, std::string_view name, bool isBigEndian)
{
    int64_t position = 12;

    for (int count = 0; count < maxChunks; ++count)
    {
        const auto header = readAt (stream, position, 8);

        if (header.size() < 8)
            break;

        const auto length =
            isBigEndian ? readBigEndian (std::string_view (header).substr (4)) : readLittleEndian (header, 4);

        if (header.starts_with (name))
            return readAt (stream, position + 8, static_cast<int> (std::min<uint32_t> (length, headerBytes)));

        position += 8 + length + (length & 1);
    }

    return {};
}

bool isWavEncodingRead (std::string_view format)
{
    const auto tag = readShort (format, 0);

    if (tag == wavExtensible && format.size() >= wavExtensibleLength)
    {
        const auto subformat = readLittleEndian (format, 24);
        return subformat == wavPcm || subformat == wavFloat;
    }

    return tag == wavPcm || tag == wavFloat || tag == wavExtensible;
}

/** An AIFC file names its encoding after the common chunk's fields; a plain AIFF file's chunk ends before. */
bool isAiffEncodingRead (std::string_view common)
{
    constexpr size_t encodingOffset = 18;
    const auto encoding = common.substr (std::min (encodingOffset, common.size()), 4);
    return encoding.size() < 4 || encoding == "NONE" || encoding == "twos" || encoding == "sowt" || encoding == "fl32"
           || encoding == "FL32";
}

bool isOggVorbis (std::string_view header)
{
    // The first packet of the first page names the codec.
    constexpr size_t segmentCountOffset = 26;

    if (header.size() <= segmentCountOffset)
        return false;

    const auto packetStart = segmentCountOffset + 1 + static_cast<uint8_t> (header[segmentCountOffset]);
    return header.substr (std::min (packetStart, header.size())).starts_with ("\x01vorbis");
}
} // namespace

FileSignature::FileSignature (juce::InputStream& stream)
{
    const auto header = readAt (stream, 0, headerBytes);
    const auto view = std::string_view (header);
    const auto fourCC = view.substr (0, 4), formType = view.substr (std::min<size_t> (8, view.size()), 4);

    if ((fourCC == "RIFF" || fourCC == "RF64" || fourCC == "BW64") && formType == "WAVE")
    {
        // A file that has no format chunk is damaged; one that names another encoding is foreign.
        const auto format = findChunk (stream, "fmt ", false);
        constexpr size_t channelsOffset = 2, blockAlignOffset = 12, bitsOffset = 14;

        if (format.size() < bitsOffset + 2)
            kind = Kind::wav;
        else if (isWavEncodingRead (format))
        {
            kind = Kind::wav;
            consistent = readShort (format, blockAlignOffset)
                         == readShort (format, channelsOffset) * readShort (format, bitsOffset) / 8;
        }
    }
    else if (fourCC == "FORM" && (formType == "AIFF" || formType == "AIFC"))
        kind = isAiffEncodingRead (findChunk (stream, "COMM", true)) ? Kind::aiff : Kind::other;
    else if (fourCC == "OggS")
        kind = isOggVorbis (view) ? Kind::oggVorbis : Kind::other;
    else if (readAt (stream, skipId3Tags (stream), 4) == "fLaC")
        kind = Kind::flac;

    // The decoder skips one ID3 tag and then searches, also through a RIFF header around an MP3 stream.
    if (kind == Kind::other && startsMp3Frames (stream, skipId3Tags (stream, 1)))
        kind = Kind::mp3;
}

bool FileSignature::matches (const juce::AudioFormat& format) const
{
    const auto expected = getKind (format);
    return ! expected || *expected == kind;
}

std::optional<FileSignature::Kind> FileSignature::getKind (const juce::AudioFormat& format)
{
    const auto name = format.getFormatName();

    for (const auto& [prefix, known] : { std::pair { "WAV", Kind::wav },
                                         { "AIFF", Kind::aiff },
                                         { "FLAC", Kind::flac },
                                         { "Ogg", Kind::oggVorbis },
                                         { "MP3", Kind::mp3 } })
        if (name.startsWith (prefix))
            return known;

    return {};
}
} // namespace kiv::play
