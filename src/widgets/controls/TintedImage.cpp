#include "widgets/controls/TintedImage.h"

namespace kiv
{
void TintedImage::draw (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour)
{
    if (original == nullptr || area.isEmpty())
        return;

    if (tinted == nullptr || colour != tint)
    {
        tint = colour;
        tinted = original->createCopy();
        tinted->replaceColour (juce::Colours::black, colour);
    }

    tinted->drawWithin (g, area, juce::RectanglePlacement::centred, 1.0f);
}

std::unique_ptr<juce::Drawable> makeDrawable (const juce::Path& shape)
{
    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath (shape);
    drawable->setFill (juce::Colours::black);
    return drawable;
}
} // namespace kiv
