/*
 * Fits a panel into the room its parent offers, then launches a call-out box around it as a child
 * of that parent.
 */
#include "editor/CallOut.h"

#include "widgets/controls/OverlayParent.h"
#include "widgets/look/LookAndFeel.h"
#include "widgets/pickers/CallOutBoxCallback.h"

namespace kiv::common
{
juce::CallOutBox& showCallOut (std::shared_ptr<juce::Component> panel, juce::Component& button, juce::Point<int> margin)
{
    auto* editor = findOverlayParent (button);
    auto& parent = editor != nullptr ? *editor : *button.getTopLevelComponent();
    const auto room = parent.getLocalBounds().reduced (margin.x, margin.y);
    panel->setSize (std::min (panel->getWidth(), room.getWidth()), std::min (panel->getHeight(), room.getHeight()));

    // The box is the parent's child, so the button's area is converted to the parent's
    // coordinates.
    auto& box = CallOutBoxCallback::launchAsynchronously (
        std::move (panel), parent.getLocalArea (&button, button.getLocalBounds()), &parent);
    box.setLookAndFeel (&LookAndFeel::getCallOutInstance());
    return box;
}
} // namespace kiv::common
