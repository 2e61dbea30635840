/*
 * Defines a colour swatch button, the chevron that arrow buttons show and the quantize button,
 * each built on Button's constructor.
 */
#include "widgets/controls/ButtonVariants.h"

#include "widgets/Icons.h"

namespace kiv
{
ToggleColorButton::ToggleColorButton (const juce::String& name, juce::Colour swatchColour, bool clicksToggle)
    : Button (name, Settings::standard(), {}, {}, clicksToggle), colour (swatchColour)
{
}

void ToggleColorButton::paintButton (juce::Graphics& g, bool isOver, bool isDown)
{
    // The darkened background stays visible as a rim of 2 pixels around the lit swatch, and fills
    // the button while it is off.
    getLookAndFeel().drawButtonBackground (g, *this, colour.darker (1.0f), isOver, isDown);

    if (getToggleState())
    {
        g.setColour (colour);
        g.fillRect (getLocalBounds().reduced (2));
    }
}

std::unique_ptr<juce::Drawable> makeArrowDrawable (ArrowDirection direction)
{
    juce::Path chevron;
    chevron.startNewSubPath (0.0f, 0.0f);
    chevron.lineTo (1.0f, 1.0f);
    chevron.lineTo (0.0f, 2.0f);

    // The chevron points right. Half a turn about (0.5, 1), the middle of its box, takes the tip
    // from (1, 1) to (0, 1).
    const auto angle = direction == ArrowDirection::left ? juce::MathConstants<float>::pi : 0.0f;
    juce::Path outline;
    juce::PathStrokeType (0.3f).createStrokedPath (outline, chevron,
                                                   juce::AffineTransform::rotation (angle, 0.5f, 1.0f));
    return makeDrawable (outline);
}

QuantizeButton::QuantizeButton()
    : Button ("Quantize all pitches to closest semitone", Settings::framed(), icons::grid())
{
}
} // namespace kiv
