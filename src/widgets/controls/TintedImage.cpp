/*
 * Draws a black glyph in a given colour through two caches: a recoloured copy of the drawable, and
 * a picture of that copy for one area and pixel scale. A new colour discards both, a new area or
 * scale just the picture.
 */
#include "widgets/controls/TintedImage.h"

#include "widgets/look/Picture.h"

namespace kiv
{
void TintedImage::draw (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    if (original == nullptr || area.isEmpty())
        return;

    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (tinted == nullptr || colour != tint)
    {
        tint = colour;
        tinted = original->createCopy();
        // Works on a copy, since a recoloured original would have no black left to replace next
        // time.
        tinted->replaceColour (juce::Colours::black, colour);
        picture = {};
    }

    if (! picture.isValid() || area != pictureArea || pixelScale != pictureScale)
    {
        picture =
            paintPicture (area.getSmallestIntegerContainer(), pixelScale, [&] (juce::Graphics& pictureGraphics)
                          { tinted->drawWithin (pictureGraphics, area, juce::RectanglePlacement::centred, 1.0f); });
        pictureArea = area;
        pictureScale = pixelScale;
    }

    drawPicture (g, picture, area.getSmallestIntegerContainer());
}

std::unique_ptr<juce::Drawable> makeDrawable (const juce::Path& shape)
{
    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath (shape);
    // Black is the colour that TintedImage::draw() replaces.
    drawable->setFill (juce::Colours::black);
    return drawable;
}
} // namespace kiv
