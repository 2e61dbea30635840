/*
 * Draws each embedded SVG into a small transparent bitmap and counts its pixels, to prove that it
 * shows and can be recoloured.
 */
#include "widgets/Icons.h"

#include "core/Resources.h"

#include <gtest/gtest.h>

namespace kiv
{
TEST (Icons, EveryDrawingShowsAndEveryGlyphTakesItsButtonsColour)
{
    constexpr auto side = 32;

    for (const auto* entry = resources::files; entry->name != nullptr; ++entry)
    {
        if (! juce::String (entry->name).endsWith ("_svg"))
            continue;

        SCOPED_TRACE (entry->name);
        const auto drawable = Icon { entry->name }();
        ASSERT_NE (drawable, nullptr);
        drawable->replaceColour (juce::Colours::black, juce::Colours::red);

        juce::Image image (juce::Image::ARGB, side, side, true);
        {
            juce::Graphics g (image);
            drawable->drawWithin (g, image.getBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
        }

        auto inked = 0, red = 0;

        for (auto i = 0; i < side * side; ++i)
        {
            // Only pixels more than half opaque count, which leaves out faint antialiased edges.
            if (const auto pixel = image.getPixelAt (i % side, i / side); pixel.getAlpha() > 0x80)
            {
                ++inked;
                red += pixel.getRed() > 0xf0 && pixel.getGreen() == 0 ? 1 : 0;
            }
        }

        // A nearly blank drawing fails as well: more than 32 of the 1024 pixels need ink.
        EXPECT_GT (inked, side);

        // Only drawings with this view box must turn entirely red; others may keep colours of
        // their own.
        if (juce::String (reinterpret_cast<const char*> (entry->data)).contains ("viewBox=\"0 0 24 24\""))
            EXPECT_EQ (red, inked);
    }
}
} // namespace kiv
