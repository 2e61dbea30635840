/*
 * Shows a slider's value in a bubble aimed at its thumb, joining the text editing of ValueDisplay
 * to the rows of LinksBubble. Showing fills in the text and then aims the bubble, and a change of
 * rows aims it again. Whether it takes clicks is worked out afresh when rows change and when an
 * edit starts or ends.
 */
#include "widgets/controls/SliderPopup.h"

#include "widgets/controls/SliderThumb.h"
#include "widgets/modulation/ModulationsIndicator.h"

namespace kiv
{
Slider::Popup::Popup (Slider& owner) : LinksBubble (owner.modulatedParameter, owner), ValueDisplay (owner)
{
    addAndMakeVisible (label);
    setAlpha (0.9f);
    setAllowedPlacement (slider.settings.isVertical() ? left | right : above | below);
}

void Slider::Popup::show()
{
    if (isVisible() || ! open())
        return;

    // Has to follow open(), since it does nothing while the popup is hidden.
    displayValue();
    toFront (false);
}

void Slider::Popup::displayValue()
{
    if (! isVisible())
        return;

    ValueDisplay::displayValue();
    pointAtThumb();
}

void Slider::Popup::pointAtThumb() { attachTo (&slider, slider.thumb->getHitBox().toNearestInt().expanded (4)); }

void Slider::Popup::openEditor()
{
    show();

    // show() may have been declined, or a parent may be hidden, and then there is nothing to type
    // into.
    if (! isShowing())
        return;

    ValueDisplay::openEditor();
    updateClickInterception();
}

void Slider::Popup::editingEnded()
{
    // Asked first: once the popup lets clicks through, the pointer is no longer over it.
    if (! isPointedAt())
        setVisible (false);

    updateClickInterception();
}

void Slider::Popup::updateClickInterception()
{
    const auto takesClicks = getNumRows() > 0 || label.isBeingEdited();
    setInterceptsMouseClicks (takesClicks, takesClicks);
}

void Slider::Popup::rowsChanged()
{
    updateClickInterception();
    pointAtThumb();
}

void Slider::Popup::hoveredLinkChanged (ModulatedParameter::Link* link)
{
    if (slider.modulationsIndicator != nullptr)
        slider.modulationsIndicator->highlightLink (link);
}

void Slider::Popup::getContentSize (int& width, int& height)
{
    constexpr auto roomAroundText = 20;
    const auto textWidth =
        juce::GlyphArrangement::getStringWidthInt (getLookAndFeel().getPopupMenuFont(), label.getText());

    // A text 35 wide gives a width of 55, unless there are rows and widthWithRows is larger.
    width = std::max (textWidth + roomAroundText, getNumRows() > 0 ? widthWithRows : 0);
    height = getRowHeight() * (getNumRows() + 1) + 2 * padding;
}

void Slider::Popup::resized() { label.setBounds (layOutRows().withTrimmedBottom (padding)); }
} // namespace kiv
