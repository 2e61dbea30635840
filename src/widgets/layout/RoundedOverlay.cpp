/*
 * Fills the whole component with one colour, in a rectangle whose corners are rounded or square as
 * the fields say.
 */
#include "widgets/layout/RoundedOverlay.h"

namespace kiv
{
RoundedOverlay::RoundedOverlay (juce::Colour fill, int corner, bool isSquareAtBottomRight, bool isSquareAtTop)
    : colour (fill), cornerSize (corner), squareBottomRight (isSquareAtBottomRight), squareTop (isSquareAtTop)
{
}

void RoundedOverlay::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto radius = static_cast<float> (cornerSize);

    juce::Path shape;
    // The flags run top left, top right, bottom left, bottom right; the bottom left is rounded in
    // each case.
    shape.addRoundedRectangle (0.0f, 0.0f, bounds.getWidth(), bounds.getHeight(), radius, radius, ! squareTop,
                               ! squareTop, true, ! squareBottomRight);

    g.setColour (colour);
    g.fillPath (shape);
}
} // namespace kiv
