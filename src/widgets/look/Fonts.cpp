#include "widgets/look/Fonts.h"

#include "core/Resources.h"

namespace kiv
{
namespace
{
constexpr std::array resourceNames { "lato_regular_ttf", "lato_italic_ttf", "lato_bold_ttf",
                                     "lato_black_ttf",   "lato_thin_ttf",   "lato_thin_italic_ttf" };

/** Lato has two sets of line metrics, and a flag in its OS/2 table that asks for the set without any space above
    the capitals. With it, text of a given height comes out a fifth too large and sits too high in its box.
*/
void chooseRoomyMetrics (juce::MemoryBlock& font)
{
    constexpr int tableCountOffset = 4, firstRecordOffset = 12, recordSize = 16, positionInRecord = 8;
    constexpr int flagsOffset = 63, useTypographicMetrics = 0x80;

    auto* bytes = static_cast<juce::uint8*> (font.getData());

    for (auto i = 0; i < juce::ByteOrder::bigEndianShort (bytes + tableCountOffset); ++i)
        if (const auto* record = bytes + firstRecordOffset + i * recordSize; std::memcmp (record, "OS/2", 4) == 0)
            bytes[juce::ByteOrder::bigEndianInt (record + positionInRecord) + flagsOffset] &= ~useTypographicMetrics;
}

juce::Typeface::Ptr loadTypeface (const char* resourceName)
{
    auto size = 0;
    const auto* data = getNamedResource (resourceName, size);
    juce::MemoryBlock font (data, static_cast<size_t> (size));
    chooseRoomyMetrics (font);
    return juce::Typeface::createSystemTypefaceFor (font.getData(), font.getSize());
}

/** Not a static: a host may shut JUCE down and start it again without unloading the plug-in. */
struct Typefaces : juce::DeletedAtShutdown
{
    ~Typefaces() override { clearSingletonInstance(); }

    std::array<juce::Typeface::Ptr, resourceNames.size()> faces;

    JUCE_DECLARE_SINGLETON_INLINE (Typefaces, false)
};
} // namespace

juce::Typeface::Ptr getTypeface (Lato face)
{
    const auto index = static_cast<size_t> (face);
    auto& typeface = Typefaces::getInstance()->faces[index];

    if (typeface == nullptr)
        typeface = loadTypeface (resourceNames[index]);

    return typeface;
}

juce::Font makeFont (Lato face, float height) { return juce::FontOptions (getTypeface (face)).withHeight (height); }
} // namespace kiv
