/*
 * Renders a painter's output into an image once and copies it back later.
 */
#include "widgets/look/Picture.h"

namespace kiv
{
juce::Image paintPicture (juce::Rectangle<int> pixels, float pixelScale,
                          const std::function<void (juce::Graphics&)>& painter)
{
    // At least one pixel, since an image can't be empty.
    const auto toImageSize = [pixelScale] (int length)
    { return std::max (1, juce::roundToInt (static_cast<float> (length) * pixelScale)); };

    juce::Image picture { juce::Image::ARGB, toImageSize (pixels.getWidth()), toImageSize (pixels.getHeight()), true,
                          juce::SoftwareImageType() };
    juce::Graphics g (picture);
    // Moves first, then scales: for pixels at (10, 20) and a scale of 2, the point (15, 20) lands
    // on (10, 0).
    g.addTransform (juce::AffineTransform::translation (-pixels.getPosition().toFloat()).scaled (pixelScale));
    painter (g);
    return picture;
}

void drawPicture (juce::Graphics& g, const juce::Image& picture, juce::Rectangle<int> pixels)
{
    const juce::Graphics::ScopedSaveState state (g);
    g.setOpacity (1.0f);
    g.drawImage (picture, pixels.toFloat());
}
} // namespace kiv
