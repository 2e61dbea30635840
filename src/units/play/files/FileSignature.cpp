#include "units/play/files/FileSignature.h"

#include "units/play/files/FlacHeader.h"
#include "units/play/files/HeaderBytes.h"
#include "units/play/files/Id3Tags.h"
#include "units/play/files/Mp3Frame.h"

namespace kiv::play
{
namespace
{
constexpr int headerBytes = 512;

/** More than any real file holds; a list longer than that cannot be told from a damaged one. */
constexpr int maxChunks = 1024;

/** How far the decoder searches for its first frame header. */
constexpr int mp3SearchBytes = 32768;

/** Chance makes a run of this many frames of one kind in random bytes about once in 2^40 files. */
constexpr int minMp3Frames = 4;

/** Sync, version, layer and sample rate: what every frame of one stream shares. */
constexpr uint32_t mp3StreamMask = 0xfffe0c00;

constexpr int wavPcm = 1, wavFloat = 3, wavExtensible = 0xfffe;
constexpr int wavExtensibleLength = 40;

constexpr size_t wavChannelsOffset = 2, wavBlockAlignOffset = 12, wavBitsOffset = 14;

/** Far more than any file holds, and far below what a position of 64 bits holds. */
constexpr uint64_t maxWav64Length = uint64_t { 1 } << 56;

/** What a writer that cannot go back to give the size of the sound, as one that writes to a pipe, leaves there. */
constexpr uint32_t wavUnsizedLength = 0xffffffff;

/** The reader reads floats of 32 bits only; a float tag over the sizes of integers plays them as huge floats. */
constexpr int wavFloatBits = 32, wavDoubleBits = 64;

/** The fields of an AIFF file's common chunk, then the encoding that an AIFC file names after them. */
constexpr uint64_t aiffCommonLength = 18, aifcCommonLength = 22;

/** The versions of the AIFC format; the reader stops at any other before it reaches the samples. */
constexpr uint32_t aifcVersions[] = { 0, 0xa2805140 };

constexpr size_t aiffChannelsOffset = 0, aiffFramesOffset = 2, aiffBitsOffset = 6;

/** The offset to the first frame and the size of the blocks that they are aligned to. */
constexpr uint64_t aiffSoundHeaderLength = 8;

uint32_t readLittleEndian (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianInt (&bytes[offset]);
}
uint16_t readShort (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianShort (&bytes[offset]);
}
uint16_t readBigEndianShort (std::string_view bytes, size_t offset)
{
    return juce::ByteOrder::bigEndianShort (&bytes[offset]);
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

struct Chunk
{
    std::string name;
    int64_t start = 0;
    uint64_t length = 0;

    /** Its size did not tell its length, which runs to the end of the file. */
    bool isUnsized = false;

    /** The first bytes of what it holds. */
    std::string read (juce::InputStream& stream) const
    {
        return readAt (stream, start, static_cast<int> (std::min<uint64_t> (length, headerBytes)));
    }
};

/** The chunks of a RIFF or an IFF file from that position to where the file says that it ends, as its reader steps
    over them; nothing if there are too many to tell. A data chunk may be longer than its 32 bits tell, and a WAV
    file's may run to the end of the file.
*/
std::optional<std::vector<Chunk>> listChunks (juce::InputStream& stream, int64_t position, int64_t end,
                                              bool isBigEndian, uint64_t dataLength = 0)
{
    std::vector<Chunk> chunks;

    while (position < end)
    {
        const auto header = readAt (stream, position, 8);

        if (header.size() < 8)
            return chunks;

        if (chunks.size() == maxChunks)
            return {};

        auto& chunk = chunks.emplace_back();
        chunk.name = header.substr (0, 4);
        chunk.start = position + 8;
        chunk.length =
            isBigEndian ? readBigEndian (std::string_view (header).substr (4)) : readLittleEndian (header, 4);

        if (chunk.name == "data" && dataLength > 0)
            chunk.length = dataLength;
        else if (chunk.name == "data" && ! isBigEndian && chunk.length == wavUnsizedLength)
        {
            // The writer did not know where the sound would end, so nothing follows it.
            chunk.length = static_cast<uint64_t> (std::max<int64_t> (0, stream.getTotalLength() - chunk.start));
            chunk.isUnsized = true;
            return chunks;
        }

        position = chunk.start + static_cast<int64_t> (chunk.length + (chunk.length & 1));
    }

    return chunks;
}

std::vector<Chunk> findChunks (const std::vector<Chunk>& chunks, std::string_view name)
{
    std::vector<Chunk> found;
    std::ranges::copy_if (chunks, std::back_inserter (found), [&] (const Chunk& chunk) { return chunk.name == name; });
    return found;
}

/** The chunks of a WAV file after its first 12 bytes; an RF64 file gives the true lengths in a chunk that comes first.
 */
std::optional<std::vector<Chunk>> listWavChunks (juce::InputStream& stream, std::string_view header)
{
    constexpr int64_t riffStart = 8;

    if (header.starts_with ("RIFF"))
        return listChunks (stream, 12, riffStart + readLittleEndian (header, 4), false);

    const auto sizes = readAt (stream, 12, 8 + 16);

    if (sizes.size() < 8 + 16 || ! sizes.starts_with ("ds64"))
        return {};

    const auto readLength = [&] (size_t offset) { return juce::ByteOrder::littleEndianInt64 (&sizes[offset]); };
    const auto riffLength = readLength (8), dataLength = readLength (16);

    // Lengths beyond any file are damage, and positions counted from them would not fit in 64 bits.
    if (riffLength > maxWav64Length || dataLength > maxWav64Length)
        return {};

    return listChunks (stream, 12, riffStart + static_cast<int64_t> (riffLength), false, dataLength);
}

int getWavEncoding (std::string_view format)
{
    const auto tag = readShort (format, 0);
    return tag == wavExtensible && format.size() >= wavExtensibleLength
               ? static_cast<int> (readLittleEndian (format, 24))
               : tag;
}

/** Floats of 64 bits are an encoding that the reader does not decode. */
bool isWavEncodingRead (std::string_view format)
{
    const auto encoding = getWavEncoding (format);
    return encoding == wavPcm || encoding == wavExtensible
           || (encoding == wavFloat && readShort (format, wavBitsOffset) != wavDoubleBits);
}

/** The bits of the space that a sample fills: integers of bits that make no whole bytes fill the next whole byte,
    their bits at its top, as the format defines them.
*/
int getWavContainerBits (std::string_view format)
{
    const int bits = readShort (format, wavBitsOffset);
    return getWavEncoding (format) != wavFloat && bits > 8 && bits < 32 ? (bits + 7) / 8 * 8 : bits;
}

/** Whether the size of a frame agrees with the channels and bits, and floats have the bits that the reader reads. */
bool isWavFrameAsStated (std::string_view format)
{
    const auto bits = readShort (format, wavBitsOffset);
    return (getWavEncoding (format) != wavFloat || bits == wavFloatBits)
           && readShort (format, wavBlockAlignOffset)
                  == readShort (format, wavChannelsOffset) * getWavContainerBits (format) / 8;
}

/** Whether the reader meets the samples: it stops at a version of the format that it does not know. */
bool reachesAiffSound (juce::InputStream& stream, const std::vector<Chunk>& chunks)
{
    const auto isKnownVersion = [&] (const Chunk& chunk)
    {
        const auto version = chunk.read (stream);
        return version.size() >= 4
               && std::ranges::find (aifcVersions, readBigEndian (version)) != std::end (aifcVersions);
    };

    for (const auto& chunk : chunks)
    {
        if (chunk.name == "SSND")
            return true;

        if (chunk.name == "FVER" && ! isKnownVersion (chunk))
            return false;
    }

    return false;
}

/** Whether the sound chunk holds the frames that the common chunk gives after the offset to the first: the reader plays
    as many of them as it finds, and takes an offset beyond the chunk for one before it.
*/
bool holdsAiffFrames (std::string_view fields, const Chunk& sound, std::string_view soundHeader)
{
    if (fields.size() < aiffBitsOffset + 2 || soundHeader.size() < 4)
        return false;

    const auto offset = uint64_t { readBigEndian (soundHeader) };
    const auto frameBytes = uint64_t { readBigEndianShort (fields, aiffChannelsOffset) }
                            * ((readBigEndianShort (fields, aiffBitsOffset) + 7u) / 8u);
    return sound.length >= aiffSoundHeaderLength + offset
           && readBigEndian (fields.substr (aiffFramesOffset)) * frameBytes
                  <= sound.length - aiffSoundHeaderLength - offset;
}

/** An AIFC file names its encoding after the common chunk's fields; a plain AIFF file's chunk may end before. */
bool isAiffEncodingRead (const Chunk& common, std::string_view fields)
{
    const auto encoding = fields.substr (std::min<size_t> (aiffCommonLength, fields.size()), 4);
    return common.length <= aiffCommonLength || encoding.size() < 4 || encoding == "NONE" || encoding == "twos"
           || encoding == "sowt" || encoding == "fl32" || encoding == "FL32";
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

    const auto start = skipId3Tags (stream);

    if ((fourCC == "RIFF" || fourCC == "RF64" || fourCC == "BW64") && formType == "WAVE")
        readWav (stream, view);
    else if (fourCC == "FORM" && (formType == "AIFF" || formType == "AIFC"))
        readAiff (stream, view);
    else if (fourCC == "OggS")
        kind = isOggVorbis (view) ? Kind::oggVorbis : Kind::other;
    else if (start && readAt (stream, *start, 4) == "fLaC")
    {
        kind = Kind::flac;
        consistent = agreesWithFirstFlacFrame (stream, *start + 4);
    }

    // The decoder is given the stream from the end of the ID3 tags and searches from there, also through a RIFF header
    // around an MP3 stream.
    if (kind == Kind::other && start && startsMp3Frames (stream, *start))
        kind = Kind::mp3;
}

void FileSignature::readWav (juce::InputStream& stream, std::string_view header)
{
    const auto chunks = listWavChunks (stream, header);
    const auto formats = findChunks (chunks.value_or (std::vector<Chunk>()), "fmt ");
    const auto sounds = findChunks (chunks.value_or (std::vector<Chunk>()), "data");
    const auto format = formats.empty() ? std::string() : formats.front().read (stream);
    const auto isWhole = format.size() >= wavBitsOffset + 2;

    // A file that names another encoding is foreign; one that has no whole format chunk is damaged, since the reader
    // takes the fields of a short one from the bytes after it. It takes the last format chunk and the last data chunk
    // that it meets.
    if (isWhole && ! isWavEncodingRead (format))
        return;

    kind = Kind::wav;
    consistent =
        isWhole && chunks.has_value() && formats.size() == 1 && sounds.size() == 1 && isWavFrameAsStated (format);

    if (! consistent)
        return;

    // A broadcast WAV file of 64-bit lengths is laid out as RF64, which the reader knows by that name only.
    if (header.starts_with ("BW64"))
        setup.fields.push_back ({ 0, "RF64" });

    // The reader reads whole bytes only, and its samples take their scale from the top bit of the container.
    if (const auto bits = getWavContainerBits (format); bits != readShort (format, wavBitsOffset))
        setup.fields.push_back (
            { formats.front().start + static_cast<int64_t> (wavBitsOffset), { static_cast<char> (bits), '\0' } });

    if (sounds.front().isUnsized)
        setup.soundBytes = static_cast<int64_t> (sounds.front().length);
}

void FileSignature::readAiff (juce::InputStream& stream, std::string_view header)
{
    constexpr int64_t formStart = 8;
    const auto chunks =
        listChunks (stream, 12, formStart + static_cast<int32_t> (readBigEndian (header.substr (4))), true);
    const auto commons = findChunks (chunks.value_or (std::vector<Chunk>()), "COMM");

    // The reader takes the fields from a common chunk of any length, and an encoding after them from one longer than
    // a plain AIFF file's: a chunk too short for them gives it bytes of whatever follows. Without one, it reads the
    // samples by a frame size that nothing set.
    if (commons.empty())
    {
        kind = Kind::aiff;
        consistent = false;
        return;
    }

    const auto& common = commons.front();

    if (! isAiffEncodingRead (common, common.read (stream)))
        return;

    const auto isCompressible = header.substr (8, 4) == "AIFC" || common.length > aiffCommonLength;
    const auto sounds = findChunks (chunks.value_or (std::vector<Chunk>()), "SSND");
    kind = Kind::aiff;
    consistent = chunks.has_value() && commons.size() == 1 && sounds.size() == 1
                 && common.length >= (isCompressible ? aifcCommonLength : aiffCommonLength)
                 && reachesAiffSound (stream, *chunks)
                 && holdsAiffFrames (common.read (stream), sounds.front(), sounds.front().read (stream));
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
