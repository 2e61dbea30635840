#include "units/play/EncodedFiles.h"
#include "units/play/files/Mp3EncoderTag.h"

#include <gtest/gtest.h>

namespace kiv::play
{
namespace
{
/** lame's file of 4410 samples in 5 frames, with the tag's fields as the test gives them. */
std::optional<Mp3EncoderTag> readRewritten (int delaySamples, int paddingSamples, uint32_t numFrames)
{
    juce::MemoryOutputStream decoded;
    juce::Base64::convertFromBase64 (decoded, encoded::lameCbr44k);
    auto bytes = decoded.getMemoryBlock();
    auto* data = static_cast<uint8_t*> (bytes.getData());
    const std::string_view text (static_cast<const char*> (bytes.getData()), bytes.getSize());

    const auto writeAt = [&] (const char* after, size_t offset, uint32_t value, int numBytes)
    {
        auto* field = data + text.find (after) + offset;

        for (int byte = numBytes; --byte >= 0; value >>= 8)
            field[byte] = static_cast<uint8_t> (value);
    };

    // The delay and the padding are 12 bits each.
    writeAt ("LAME", 21, static_cast<uint32_t> (delaySamples << 12 | paddingSamples), 3);
    writeAt ("Info", 8, numFrames, 4);

    juce::MemoryInputStream stream (bytes, false);
    return Mp3EncoderTag::read (stream);
}
} // namespace

TEST (Mp3EncoderTag, ATagThatCannotHoldTrimsNoMoreThanItsDelayAndNeverAllTheSound)
{
    constexpr int64_t decoded = 5 * 1152, all = -1;
    struct Case
    {
        const char* what;
        int delay, padding;
        uint32_t numFrames;
        int64_t numDecoded, start, end;
    };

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
    juce::MemoryOutputStream bytes;
    juce::Base64::convertFromBase64 (bytes, encoded::lameCbr44k);

    // An ID3 tag that says it runs far past the end of the file.
    const std::string hugeId3 ("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10);

    for (const auto& file : { std::string (static_cast<const char*> (bytes.getData()), 100),
                              hugeId3 + std::string (static_cast<const char*> (bytes.getData()), bytes.getDataSize()) })
    {
        juce::MemoryInputStream stream (file.data(), file.size(), false);
        EXPECT_FALSE (Mp3EncoderTag::read (stream).has_value()) << file.size();
    }
}
} // namespace kiv::play
