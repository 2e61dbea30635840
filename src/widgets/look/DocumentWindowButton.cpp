/*
 * Builds the minimise, maximise and close glyphs of a title bar and paints them. The factory picks
 * tooltip, accent colour and paths by button type; each paint then asks which path applies and
 * scales it into a centred square. That choice depends on the toggle state, the ALT key and the
 * pointer, so a change of modifier keys has to cause a repaint.
 */
#include "widgets/look/DocumentWindowButton.h"

#include "core/text/Utf8.h"
#include "widgets/Icons.h"

namespace
{
// Coordinates and the 0.15 thickness are in units of a glyph about one unit wide, because painting
// scales the finished path to the button.
juce::Path makeStrokes (std::initializer_list<juce::Line<float>> lines)
{
    juce::Path path;

    for (const auto& line : lines)
        path.addLineSegment (line, 0.15f);

    return path;
}
} // namespace

DocumentWindowButton::DocumentWindowButton (const juce::String& name, juce::Colour accent, juce::Path normal,
                                            juce::Path toggled, juce::Path alternate)
    : juce::Button (name),
      colour (accent),
      normalShape (std::move (normal)),
      toggledShape (std::move (toggled)),
      alternateShape (std::move (alternate))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTooltip (name);
}

std::unique_ptr<DocumentWindowButton> DocumentWindowButton::create (int buttonType)
{
    if (buttonType == juce::DocumentWindow::minimiseButton)
    {
        // The same bar serves both toggle states, and the empty alternate path makes ALT change
        // nothing.
        const auto bar = makeStrokes ({ { 0.0f, 1.0f, 1.0f, 1.0f } });
        return std::make_unique<DocumentWindowButton> ("Minimize", juce::Colour (0xfff3bd50), bar, bar, juce::Path());
    }

    if (buttonType == juce::DocumentWindow::maximiseButton)
    {
        const auto plus = makeStrokes ({ { 0.5f, 0.0f, 0.5f, 1.0f }, { 0.0f, 0.5f, 1.0f, 0.5f } });
        auto button = std::make_unique<DocumentWindowButton> ("Fullscreen", juce::Colour (0xff66c655),
                                                              kiv::makeMaximiseIcon(), kiv::makeRestoreIcon(), plus);
        // Replaces the tooltip that the constructor took from the name; the button's name stays
        // "Fullscreen".
        button->setTooltip (kiv::utf8 ("Toggle fullscreen    |[⌥-click maximize]"));
        return button;
    }

    if (buttonType == juce::DocumentWindow::closeButton)
    {
        const auto cross = makeStrokes ({ { 0.0f, 0.0f, 1.0f, 1.0f }, { 1.0f, 0.0f, 0.0f, 1.0f } });
        return std::make_unique<DocumentWindowButton> ("Close", juce::Colour (0xffeb6a5d), cross, cross, juce::Path());
    }

    return nullptr;
}

void DocumentWindowButton::modifierKeysChanged (const juce::ModifierKeys&) { repaint(); }

void DocumentWindowButton::paintButton (juce::Graphics& g, bool isHighlighted, bool isDown)
{
    const auto accent = isDown || ! isEnabled() ? colour.withAlpha (0.6f) : colour;
    const auto square = getLocalBounds().withSizeKeepingCentre (getHeight(), getHeight()).toFloat();
    const auto& shape = getCurrentShape();

    g.setColour (isHighlighted ? accent : juce::Colour (0xff959595));
    // The glyph keeps its proportions inside a margin of 0.3 of the height on each side: a button
    // 25 high leaves 25 - 2 * 7.5 = 10 for it.
    g.fillPath (shape, shape.getTransformToScaleToFit (square.reduced (0.3f * square.getHeight()), true));
}

const juce::Path& DocumentWindowButton::getCurrentShape() const
{
    if (juce::ModifierKeys::getCurrentModifiers().isAltDown() && ! alternateShape.isEmpty() && isMouseOver (true))
        return alternateShape;

    return getToggleState() ? toggledShape : normalShape;
}
