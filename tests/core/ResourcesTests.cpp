/*
 * Checks that the embedded fonts are complete by letting JUCE build a typeface from each one, and
 * that an unknown name gives neither data nor a size.
 */
#include "core/Resources.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace kiv
{
TEST (Resources, HoldTheFontsWhole)
{
    for (const auto& [name, style] :
         { std::pair { "lato_regular_ttf", "Regular" }, std::pair { "lato_bold_ttf", "Bold" },
           std::pair { "lato_italic_ttf", "Italic" }, std::pair { "lato_thin_ttf", "Light" },
           std::pair { "lato_thin_italic_ttf", "Light Italic" }, std::pair { "lato_black_ttf", "Black" } })
    {
        auto size = 0;
        const auto* data = getNamedResource (name, size);
        ASSERT_NE (data, nullptr) << name;
        // A zero follows the data and is not counted in the size.
        EXPECT_EQ (data[size], 0);

        const auto typeface = juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
        ASSERT_NE (typeface, nullptr) << name;
        // The style is read from the font's own data, so swapped files would show up here.
        EXPECT_EQ (typeface->getStyle(), style);
    }
}

TEST (Resources, UnknownNamesGiveNothing)
{
    // Starts at 1 so that the zero expected below proves that the call wrote it.
    auto size = 1;
    EXPECT_EQ (getNamedResource ("lato_regular", size), nullptr);
    EXPECT_EQ (size, 0);
}
} // namespace kiv
