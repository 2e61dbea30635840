#include "units/play/files/Id3Tags.h"

#include "units/play/files/HeaderBytes.h"

namespace kiv::play
{
namespace
{
constexpr int headerBytes = 10, footerBytes = 10;

/** More than any file that a tagger made holds; a longer run of them cannot be told from junk. */
constexpr int maxTags = 64;

constexpr uint8_t hasFooter = 0x10;

/** The first version whose tags may end in a copy of their header, which their size does not count. */
constexpr uint8_t footerVersion = 4;

/** The length of the tag that begins with that header, footer included; nothing if it begins none. */
std::optional<int64_t> getTagLength (std::string_view header)
{
    const auto byte = [&] (size_t index) { return static_cast<uint8_t> (header[index]); };

    // As the MP3 decoder knows a tag: its revision is never 0xff, and its size is written in bytes of 7 bits.
    if (header.size() < headerBytes || ! header.starts_with ("ID3") || byte (4) == 0xff
        || ((byte (6) | byte (7) | byte (8) | byte (9)) & 0x80) != 0)
        return {};

    const auto size = (byte (6) << 21) | (byte (7) << 14) | (byte (8) << 7) | byte (9);
    const auto footer = byte (3) >= footerVersion && (byte (5) & hasFooter) != 0 ? footerBytes : 0;
    return headerBytes + size + footer;
}
} // namespace

std::optional<int64_t> skipId3Tags (juce::InputStream& stream)
{
    int64_t position = 0;

    for (int count = 0; count <= maxTags; ++count)
    {
        const auto length = getTagLength (readAt (stream, position, headerBytes));

        if (! length)
            return position;

        position += *length;
    }

    return {};
}
} // namespace kiv::play
