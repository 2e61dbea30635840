/*
 * Checks how far skipId3Tags moves past the tags at the start of a file, with tags built byte by
 * byte. makeTag writes well-formed ones, the test damages two copies by hand, and skip runs the
 * function on each file held in memory.
 */
#include "units/play/files/Id3Tags.h"

#include <gtest/gtest.h>

namespace kiv::play
{
namespace
{
/** A tag of that version and flags with that many bytes of padding, and the copy of its header at its end if given. */
std::string makeTag (char version, char flags, int size, bool withFooter = false)
{
    std::string header ("ID3", 3);
    header += { version, '\0', flags };

    // Four bytes of 7 bits, highest first: 20 becomes 0, 0, 0, 0x14. The size leaves out header
    // and footer, so such a tag takes 30 bytes, or 40 with a footer.
    for (int shift = 21; shift >= 0; shift -= 7)
        header += static_cast<char> ((size >> shift) & 0x7f);

    auto footer = header;
    footer.replace (0, 3, "3DI");
    return header + std::string (static_cast<size_t> (size), '\0') + (withFooter ? footer : "");
}

std::optional<int64_t> skip (const std::string& file)
{
    // The stream reads the string in place without a copy, so the string must outlive it.
    juce::MemoryInputStream stream (file.data(), file.size(), false);
    return skipId3Tags (stream);
}
} // namespace

TEST (Id3Tags, TheSoundStartsWhereTheLastTagAtTheStartEnds)
{
    const std::string frame ("\xff\xfb\x90\x64", 4);
    const auto tag = makeTag (3, 0, 20), footed = makeTag (4, 0x10, 20, true);

    std::string many;

    for (int count = 0; count < 64; ++count)
        many += makeTag (3, 0, 0);

    auto notRevised = makeTag (3, 0, 20);
    notRevised[4] = '\xff';
    auto notSyncSafe = makeTag (3, 0, 20);
    // 0x94 is the right 0x14 with its top bit set; masking that bit off instead of refusing the
    // tag would give 60, not 30.
    notSyncSafe[9] = '\x94';

    struct Case
    {
        const char* what;
        std::string file;
        std::optional<int64_t> start;
    };

    // 64 tags are still skipped, a 65th gives no result at all. A tag that runs past the end still
    // yields the position it claims, although the file has only 10 bytes.
    for (const auto& [what, file, start] :
         { Case { "no tag", frame, 0 },
           { "one tag", tag + frame, 30 },
           { "a footer of the version that has them", footed + frame, 40 },
           { "the footer's flag in a version without footers", makeTag (3, 0x10, 20) + frame, 30 },
           { "two tags, the second with a footer", tag + footed + frame, 70 },
           { "as many tags as a tagger writes", many + frame, 64 * 10 },
           { "more than any tagger writes", many + tag + frame, {} },
           { "a revision that no tag has", notRevised + frame, 0 },
           { "a size that is not in bytes of 7 bits", tag + notSyncSafe + frame, 30 },
           { "a tag that runs past the end", std::string ("ID3\x04\0\0\x7f\x7f\x7f\x7f", 10), 10 + 0x0fffffff } })
    {
        SCOPED_TRACE (what);
        EXPECT_EQ (skip (file), start);
    }
}
} // namespace kiv::play
