#pragma once

#include "widgets/controls/Button.h"

namespace kiv
{
/** A swatch that is lit while it is on. */
struct ToggleColorButton : Button
{
    ToggleColorButton (const juce::String& name, juce::Colour swatchColour, bool clicksToggle = true);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

    juce::Colour colour;
};

/** Lit while it is off, since an engaged bypass means that the sound is not processed. */
struct BypassButton : Button
{
    using Button::Button;

protected:
    juce::Colour getContentColour (bool isOn) const override { return Button::getContentColour (! isOn); }
};

enum class ArrowDirection
{
    left,
    right
};

std::unique_ptr<juce::Drawable> makeArrowDrawable (ArrowDirection);

struct ArrowButton : Button
{
    ArrowButton (const juce::String& name, ArrowDirection direction, Settings style = Settings::icon())
        : Button (name, style, makeArrowDrawable (direction))
    {
    }
};

/** The button with which an editor of pitched voices rounds them all. The owner sets onClick. */
struct QuantizeButton : Button
{
    QuantizeButton();
};
} // namespace kiv
