/*
 * Frames a modulation source's editor with a header of buttons, name and wire handle. The name
 * travels through a shared value: rename() writes what was typed, and valueChanged() brings
 * changes back to the label. The height decides the width, and the layout goes ahead only once the
 * two agree. Wires follow the wire view's notifications, and are also checked after the frame gets
 * a new parent.
 */
#include "editor/modulation/ModulationEditorWrapper.h"

#include "editor/EditableName.h"
#include "editor/WeakCalls.h"
#include "widgets/Icons.h"
#include "widgets/layout/Viewport.h"

namespace kiv::common
{
ModulationEditorWrapper::ModulationEditorWrapper (ModulationSource& shownSource, WireViewManager& wires)
    : ModuleEditorWrapper (shownSource),
      source (shownSource),
      wireView (wires),
      closeButton ("Disconnect and close", Button::Settings::icon(), icons::close()),
      lockButton (source.getModuleDocument(), source.getName(), "Modulation"),
      handle (source, [this] { scrollIntoView (*this); }),
      nameValue (source.getNameValue())
{
    // Through a copy, since the function dies with the frame.
    closeButton.onClick =
        deferred (*this, [this] { juce::NullCheckedInvocation::invoke (std::function (onCloseRequested)); });
    // The header gives the lock button room only while it is visible, so a change of the lock
    // calls for a new layout.
    lockButton.onLockChanged = [this] { resized(); };
    setUpNameLabel();

    addAndMakeVisible (closeButton);
    addChildComponent (lockButton);
    addAndMakeVisible (nameLabel);
    addAndMakeVisible (handle);

    // Otherwise a click on the background would hand the keys to the close button.
    setWantsKeyboardFocus (true);

    nameValue.addListener (this);
    wireView.addListener (this);
}

// The listener on nameValue goes with that member, but wireView is only referred to and would keep
// a pointer to a deleted frame.
ModulationEditorWrapper::~ModulationEditorWrapper() { wireView.removeListener (this); }

void ModulationEditorWrapper::setUpNameLabel()
{
    nameLabel.setText (nameValue.toString(), juce::dontSendNotification);
    makeEditableInPlace (nameLabel);
    nameLabel.setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    nameLabel.setTooltip ("Click to edit name; drag to move");
    // Clicks on the label also arrive in mouseDown() of the frame, with the label as the event's
    // component.
    nameLabel.addMouseListener (this, false);
    nameLabel.onTextChange = [this] { rename(); };
}

void ModulationEditorWrapper::rename()
{
    // This comes before the write for two reasons: the display name is still the old one, and the
    // write falls inside the new transaction.
    source.getDocument().getUndoManager().beginNewTransaction ("rename " + source.getDisplayName() + " to "
                                                               + nameLabel.getText());
    nameValue = nameLabel.getText();
}

void ModulationEditorWrapper::valueChanged (juce::Value&)
{
    // A notification would run onTextChange, and so rename(), which would begin another undo
    // transaction for a change that has already been made.
    nameLabel.setText (nameValue.toString(), juce::dontSendNotification);
}

void ModulationEditorWrapper::mouseDown (const juce::MouseEvent& event)
{
    // The frame's own background clicks arrive here too, and only the label has this menu. During
    // an edit the click is left to the text editor.
    if (event.eventComponent != &nameLabel || ! event.mods.isPopupMenu() || nameLabel.isBeingEdited())
        return;

    juce::PopupMenu menu;
    lockButton.addMenuItem (menu);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (nameLabel).withMousePosition());
}

void ModulationEditorWrapper::parentHierarchyChanged()
{
    // Wires end only at controls that are showing, which they are not until the window is complete.
    triggerAsyncUpdate();
}

void ModulationEditorWrapper::handleAsyncUpdate()
{
    // This only turns wires on, since turning them off is left to showAllWiresChanged(). The state
    // is read now, not when the update was triggered, so a change in between counts.
    if (wireView.isShowingAllWires())
        handle.setWiresVisible (true);
}

void ModulationEditorWrapper::paint (juce::Graphics& g)
{
    g.setColour (findColour (juce::ResizableWindow::backgroundColourId));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
}

void ModulationEditorWrapper::resized()
{
    constexpr auto headerHeight = 21;
    // A height of 200 at a ratio of 1.5 makes a width of 300, whatever width was asked for. The
    // height includes the header.
    const auto width = juce::roundToInt (static_cast<float> (getHeight()) * source.getDescription().defaultAspectRatio);

    // Setting the size calls this function again.
    if (width != getWidth())
        return setSize (width, getHeight());

    auto area = getLocalBounds();
    layOutHeader (area.removeFromTop (headerHeight));
    setContentBounds (area);
}

void ModulationEditorWrapper::layOutHeader (juce::Rectangle<int> header)
{
    constexpr auto gap = 5;
    auto row = header.reduced (gap, 0).withTrimmedTop (gap);
    // A header of 21 less the gap of 5 leaves 16, so the buttons are squares of 16.
    const auto buttonSize = row.getHeight();

    closeButton.setBounds (row.removeFromLeft (buttonSize));
    row.removeFromLeft (gap);
    // Space is taken from the right edge inwards, so the handle stays outermost whether the lock
    // is shown or not, and the name gets what remains.
    handle.setBounds (row.removeFromRight (buttonSize));
    row.removeFromRight (gap);

    if (lockButton.isVisible())
    {
        lockButton.setBounds (row.removeFromRight (buttonSize));
        row.removeFromRight (gap);
    }

    nameLabel.setBounds (row);
}
} // namespace kiv::common
