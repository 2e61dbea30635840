/*
 * Lays two or three axis components over one another, so that one cached image holds them all,
 * with a background only when the component is opaque.
 */
#include "widgets/graduations/XYGraduations.h"

namespace kiv
{
XYGraduations::XYGraduations (GraduationComponent::Settings x, GraduationComponent::Settings y,
                              std::optional<GraduationComponent::Settings> third, float opacityOfThird)
    : thirdOpacity (opacityOfThird),
      xAxis (std::move (x)),
      yAxis (std::move (y)),
      thirdAxis (third ? std::make_unique<GraduationComponent> (std::move (*third)) : nullptr)
{
    addAndMakeVisible (xAxis);
    addAndMakeVisible (yAxis);

    if (thirdAxis != nullptr)
    {
        addAndMakeVisible (*thirdAxis);
        thirdAxis->setAlpha (thirdOpacity);
    }

    setBufferedToImage (true);
}

void XYGraduations::paint (juce::Graphics& g)
{
    if (isOpaque())
        g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void XYGraduations::resized()
{
    // The constructor adds nothing but axes as children, so this reaches the third without a null
    // test.
    for (auto* axis : getChildren())
        axis->setBounds (getLocalBounds());
}
} // namespace kiv
