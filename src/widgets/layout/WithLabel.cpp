/*
 * Does the work that labelled widgets of every type share: the constructor sets up the label,
 * adopt() adds the widget and label as children, and layOut() divides the area. The widget comes
 * as an argument because it belongs to the derived class and is not yet built when this
 * constructor runs.
 */
#include "widgets/layout/WithLabel.h"

namespace kiv
{
namespace
{
juce::Justification getJustification (Side side)
{
    // The order must match the enumerators of Side, which serve as the index.
    constexpr std::array bySide { juce::Justification::centredLeft, juce::Justification::centredRight,
                                  juce::Justification::centredTop, juce::Justification::centredBottom };
    return bySide[static_cast<size_t> (side)];
}
} // namespace

LabelledComponent::LabelledComponent (Side side, int size) : labelSide (side), labelSize (size)
{
    setInterceptsMouseClicks (false, true);

    label.setBorderSize ({ 0, 0, 2, 0 });
    label.setMinimumHorizontalScale (1.0f);
    label.setJustificationType (getJustification (side));
    label.setInterceptsMouseClicks (false, false);
}

void LabelledComponent::adopt (juce::Component& widget)
{
    // Taking the name over lets an enclosing WithLabel find it in turn.
    setName (widget.getName());
    label.setText (widget.getName(), juce::dontSendNotification);
    addAndMakeVisible (widget);
    addAndMakeVisible (label);
}

void LabelledComponent::layOut (juce::Component& widget)
{
    auto area = getLocalBounds();

    if (label.isVisible())
        label.setBounds (removeFromSide (area, labelSide, labelSize));

    if (fixedThickness)
    {
        // Beside a left label, a remaining area of 100 by 40 with a thickness of 20 gives a widget
        // of 100 by 20, 10 pixels down.
        const auto isRow = labelSide == Side::left || labelSide == Side::right;
        area = isRow ? area.withSizeKeepingCentre (area.getWidth(), *fixedThickness)
                     : area.withSizeKeepingCentre (*fixedThickness, area.getHeight());
    }

    widget.setBounds (area);
}
} // namespace kiv
