/*
 * Checks how Mp3EncoderTag finds, verifies and applies the delay and padding that an encoder
 * leaves in an MP3 file. The tests take short encoded files, patch single bytes or fields, and
 * read the tag back from memory. A patched tag is accepted only after seal has renewed its
 * checksum, so readRewritten does that last, while the checksum test leaves it out on purpose.
 */
#include "units/play/EncodedFiles.h"
#include "units/play/files/Mp3EncoderTag.h"

#include <gtest/gtest.h>

namespace kiv::play
{
namespace
{
std::optional<Mp3EncoderTag> readTag (const std::string& file)
{
    juce::MemoryInputStream stream (file.data(), file.size(), false);
    return Mp3EncoderTag::read (stream);
}

/** Writes a field of the tag, counted from where its text begins, as big-endian bytes. */
void writeAt (std::string& file, const char* after, size_t offset, uint32_t value, int numBytes)
{
    // The text must occur in the file, since the result of find is used unchecked.
    const auto field = file.find (after) + offset;

    // Fills the field from its last byte to its first, taking the lowest 8 bits of the value each
    // time.
    for (int byte = numBytes; --byte >= 0; value >>= 8)
        file[field + static_cast<size_t> (byte)] = static_cast<char> (value);
}

/** Writes the delay and the padding, 12 bits each, into the extension. */
void writeGaps (std::string& file, const char* encoder, int delaySamples, int paddingSamples)
{
    // 576 and 774 are 0x240 and 0x306, which pack into the bytes 24 03 06. Neither value may
    // exceed 4095, or it would spill out of its 12 bits.
    writeAt (file, encoder, 21, static_cast<uint32_t> (delaySamples << 12 | paddingSamples), 3);
}

/** Makes the checksum of lame's tag right again: CRC-16 (0x8005, reflected) of the frame up to the checksum. */
void seal (std::string& file)
{
    const auto checksumAt = file.find ("LAME") + 34;
    uint16_t crc = 0;

    // Counts from the first byte of the file, so this works only for a file that begins with the
    // tag's frame, without an ID3 tag before it.
    for (size_t index = 0; index < checksumAt; ++index)
    {
        crc ^= static_cast<uint8_t> (file[index]);

        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t> ((crc & 1) != 0 ? (crc >> 1) ^ 0xa001 : crc >> 1);
    }

    writeAt (file, "LAME", 34, crc, 2);
}

/** lame's file of 4410 samples in 5 frames, with the tag's fields as the test gives them and its checksum right. */
std::optional<Mp3EncoderTag> readRewritten (int delaySamples, int paddingSamples, uint32_t numFrames)
{
    auto file = fromBase64 (encoded::lameCbr44k);
    writeGaps (file, "LAME", delaySamples, paddingSamples);
    writeAt (file, "Info", 8, numFrames, 4);
    // Must come after both writes, since the checksum covers the fields they change.
    seal (file);
    return readTag (file);
}
} // namespace

TEST (Mp3EncoderTag, ATagThatCannotHoldTrimsNoMoreThanItsDelayAndNeverAllTheSound)
{
    // The marker all stands for a tag whose gaps are ignored, so that the sound is everything that
    // was decoded.
    constexpr int64_t decoded = 5 * 1152, all = -1;
    struct Case
    {
        const char* what;
        int delay, padding;
        uint32_t numFrames;
        int64_t numDecoded, start, end;
    };

    // The start is the delay plus the decoder's own 529 samples: 576 + 529 = 1105. The end is the
    // length of all frames plus 529 less the padding: 5760 + 529 - 774 = 5515, which leaves the
    // 4410 samples encoded. With no padding that would be 6289, so the end is held at the 5760
    // decoded. A delay of 4095 begins at 4624, past the 4608 samples of four frames, so nothing is
    // trimmed.
    for (const auto& [what, delay, padding, numFrames, numDecoded, start, end] :
         { Case { "as written", 576, 774, 5, decoded, 1105, 4410 + 1105 },
           { "padding below the decoder's delay", 576, 0, 5, decoded, 1105, decoded },
           { "more than the file holds", 4095, 4095, 5, decoded, all, all },
           { "a delay past the end", 4095, 0, 0, 4 * 1152, all, all },
           { "no count of frames", 576, 774, 0, decoded, 1105, decoded },
           { "a count of frames far out", 576, 774, 0xffffffff, decoded, 1105, decoded },
           { "a file cut short", 576, 774, 5, decoded - 1152, 1105, decoded - 1152 } })
    {
        SCOPED_TRACE (what);
        const auto tag = readRewritten (delay, padding, numFrames);
        ASSERT_TRUE (tag.has_value());

        const auto sound = tag->findSound (numDecoded);
        EXPECT_EQ (sound.getStart(), start == all ? 0 : start);
        EXPECT_EQ (sound.getEnd(), end == all ? numDecoded : end);
    }
}

TEST (Mp3EncoderTag, AFileThatEndsBeforeTheTagsFrameHasNoTag)
{
    const auto bytes = fromBase64 (encoded::lameCbr44k);

    // An ID3 tag that says it runs far past the end of the file.
    const std::string hugeId3 ("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10);

    // The first file breaks off inside the tag's frame; in the second the ID3 tag sends the reader
    // beyond the last byte.
    for (const auto& file : { bytes.substr (0, 100), hugeId3 + bytes })
        EXPECT_FALSE (readTag (file).has_value()) << file.size();
}

TEST (Mp3EncoderTag, ATagIsTrustedOnlyWhereItsChecksumHolds)
{
    const auto lame = fromBase64 (encoded::lameCbr44k), ffmpeg = fromBase64 (encoded::ffmpeg22k);
    // Takes the file by value, so each case changes a copy of its own and the originals stay whole
    // for the next.
    const auto changed = [] (std::string file, const std::function<void (std::string&)>& change)
    {
        change (file);
        return file;
    };

    // ffmpeg's tag lies in a frame of 182 bytes: the next frame begins inside the 190 bytes that its checksum covers.
    const auto ffmpegFrame = ffmpeg.find ("\xff\xf3");
    // Starts behind the four bytes of the first frame's header, so that the same frame is not
    // found again.
    const auto nextFrame = ffmpeg.find ("\xff\xf3", ffmpegFrame + 4);
    ASSERT_LT (nextFrame - ffmpegFrame, 190u);

    struct Case
    {
        const char* what;
        std::string file;
        std::optional<int> delay;
    };

    // An empty delay means that no tag may be found. The gaps, the version and the checksum itself
    // are each changed without renewing the checksum, and each must cost the tag. The byte changed
    // in ffmpeg's next frame lies at 182 + 4 = 186, within the 190 covered, yet the tag must still
    // be read.
    for (const auto& [what, file, delay] :
         { Case { "lame's", lame, 576 },
           { "lame's in a frame of MPEG 2.5", fromBase64 (encoded::lameCbr8k), 576 },
           { "lame's of VBR", fromBase64 (encoded::lameVbr48k), 576 },
           { "ffmpeg's, in a frame shorter than the bytes that its checksum covers", ffmpeg, 576 },
           { "ffmpeg's, the next frame changed", changed (ffmpeg, [&] (auto& bytes) { bytes[nextFrame + 4] ^= 1; }),
             576 },
           { "lame's, its gaps changed",
             changed (lame, [] (auto& bytes) { writeGaps (bytes, "LAME", 2000, 3000); }),
             {} },
           { "ffmpeg's, its gaps changed",
             changed (ffmpeg, [] (auto& bytes) { writeGaps (bytes, "Lavc", 2000, 3000); }),
             {} },
           { "lame's, its version changed",
             changed (lame, [] (auto& bytes) { bytes[bytes.find ("3.100")] = '4'; }),
             {} },
           { "lame's, its checksum changed",
             changed (lame, [] (auto& bytes) { bytes[bytes.find ("LAME") + 35] ^= 1; }),
             {} },
           { "ffmpeg's, its checksum changed",
             changed (ffmpeg, [] (auto& bytes) { bytes[bytes.find ("Lavc") + 35] ^= 1; }),
             {} } })
    {
        SCOPED_TRACE (what);
        const auto tag = readTag (file);
        EXPECT_EQ (tag.has_value(), delay.has_value());

        if (tag && delay)
            EXPECT_EQ (tag->delaySamples, *delay);
    }
}

TEST (Mp3EncoderTag, IsReadBehindEveryId3TagAtTheStart)
{
    const auto lame = fromBase64 (encoded::lameCbr44k), ffmpeg = fromBase64 (encoded::ffmpeg22k);
    // The 10 bytes inside this tag begin like an MP3 frame, so a reader that searched for the
    // first frame header instead of skipping the tag by its size would stop here.
    const auto tag = std::string ("ID3\x03\0\0\0\0\0\x0a", 10) + "\xff\xfb\x90\x64" + std::string (6, '\0');
    const auto footed = std::string ("ID3\x04\0\x10\0\0\0\x0a", 10) + std::string (10, '\0')
                        + std::string ("3DI\x04\0\x10\0\0\0\x0a", 10);

    // ffmpeg's file begins with a tag of its own.
    for (const auto& file : { tag + lame, tag + tag + lame, footed + lame, tag + footed + ffmpeg })
    {
        const auto read = readTag (file);
        // -1 stands for a missing tag, so that a failure shows up in the same comparison as a
        // wrong delay.
        EXPECT_EQ (read.has_value() ? read->delaySamples : -1, 576) << file.size();
    }
}
} // namespace kiv::play
