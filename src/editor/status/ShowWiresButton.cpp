#include "editor/status/ShowWiresButton.h"

#include "widgets/Icons.h"

namespace kiv::common
{
ShowWiresButton::ShowWiresButton (WireViewManager& wireViewManager)
    : kiv::Button ("Show all connected modulation wires    |[W toggle]|", Settings::icon(), icons::wires()),
      wires (wireViewManager)
{
    wires.addListener (this);
    showAllWiresChanged (wires.isShowingAllWires(), false);
}

ShowWiresButton::~ShowWiresButton() { wires.removeListener (this); }

void ShowWiresButton::mouseEnter (const juce::MouseEvent& event)
{
    kiv::Button::mouseEnter (event);
    wires.previewWires (true);
}

void ShowWiresButton::mouseExit (const juce::MouseEvent& event)
{
    kiv::Button::mouseExit (event);
    wires.previewWires (false);
}

void ShowWiresButton::showAllWiresChanged (bool shown, bool preview)
{
    if (! preview)
        setToggleState (shown, juce::dontSendNotification);
}
} // namespace kiv::common
