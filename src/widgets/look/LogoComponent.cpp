/*
 * Paints a drawing as a button, cached as an image, its proportions kept, placed at the left edge
 * and centred vertically when the bounds have another shape.
 */
#include "widgets/look/LogoComponent.h"

#include "widgets/Icons.h"

namespace kiv
{
LogoComponent::LogoComponent() : juce::Button ({}), drawable (icons::whiteLogo())
{
    setBufferedToImage (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

float LogoComponent::getAspectRatio() const { return drawable->getDrawableBounds().getAspectRatio(); }

void LogoComponent::paintButton (juce::Graphics& g, bool, bool)
{
    drawable->drawWithin (g, getLocalBounds().toFloat(), juce::RectanglePlacement::xLeft, 1.0f);
}
} // namespace kiv
