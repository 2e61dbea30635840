/*
 * Builds the strip of buttons around a unit's title and runs the title's menu. Bypass, lock and
 * reset work on the unit's document from here, while the clicks for closing and maximising are
 * left to the frame. The dragger covers the title, and this banner listens to its mouse events to
 * open the menu.
 */
#include "editor/chain/UnitBanner.h"

#include "editor/WeakCalls.h"
#include "widgets/Icons.h"

namespace kiv::common
{
namespace
{
/** Each wire goes in an undo step of its own. */
void removeWires (ModulatedParameter& parameter)
{
    constexpr auto longestName = 100;

    for (auto* link : parameter.getLinks())
    {
        parameter.getDocument().getUndoManager().beginNewTransaction ("disconnect " + parameter.getName (longestName)
                                                                      + " from " + link->source.getDisplayName());
        parameter.disconnect (*link, false);
    }
}

/** Leaves the snapshots and the lock alone. */
void resetToInitialState (Document& document)
{
    document.getUndoManager().beginNewTransaction ("reset to initial state");

    for (auto* parameter : document.getParameters())
    {
        parameter->reset();

        // Only modulated parameters can have wires; for others the cast gives null.
        if (auto* modulated = dynamic_cast<ModulatedParameter*> (parameter))
            removeWires (*modulated);
    }

    for (const auto& [id, defaultValue] : document.getDefaultProperties())
        document.getPropertyAsValue (id) = defaultValue;
}
} // namespace

// The title, bypass and lock read from unit as they are built, so unit must stay declared ahead of
// them.
UnitEditorWrapper::Banner::Banner (UnitProcessorWrapper& shownUnit)
    : closeButton ("Close", Button::Settings::icon(), icons::close()),
      maximizeButton ("Maximize", Button::Settings::icon(), makeDrawable (makeMaximiseIcon()),
                      makeDrawable (makeRestoreIcon())),
      unit (shownUnit),
      title (unit.getName()),
      bypassButton (unit.getDocument(), unitIds::bypass, Button::Settings::icon (2), icons::bypass()),
      lockButton (unit.getDocument(), unit.getName(), "Processor")
{
    dragger.setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    dragger.addMouseListener (this, true);
    // The lock has a place in the row only while it is visible, so a change may need a new layout.
    lockButton.onLockChanged = [this] { resized(); };

    addAndMakeVisible (title);
    addAndMakeVisible (dragger);
    addAndMakeVisible (bypassButton);
    addChildComponent (lockButton);
    addAndMakeVisible (closeButton);
    addAndMakeVisible (maximizeButton);

    // Clicks between the buttons belong to the frame.
    setInterceptsMouseClicks (false, true);
}

void UnitEditorWrapper::Banner::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isPopupMenu())
        return;

    juce::PopupMenu menu;
    lockButton.addMenuItem (menu);
    // The menu is still open when this function returns, and the banner may go before an item is
    // chosen; the unit is then left alone.
    menu.addItem ("Reset to initial state", whileAlive (*this, [this] { resetToInitialState (unit.getDocument()); }));
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (dragger).withMousePosition());
}

void UnitEditorWrapper::Banner::resized()
{
    constexpr auto gap = 10;
    // At a height of 32 the margin of 4 leaves a row 24 high for buttons of 14; at 46 the margin
    // of 8 leaves 30 for buttons of 16.
    const auto isCompact = getHeight() <= compactHeight;
    const auto buttonSize = isCompact ? 14 : 16;
    auto row = getLocalBounds().reduced (isCompact ? 4 : 8);

    // Each removal narrows the row for the next, so the buttons are placed from the outside in and
    // the title gets the rest.
    closeButton.setBounds (row.removeFromLeft (buttonSize).withHeight (buttonSize));
    row.removeFromLeft (gap);
    maximizeButton.setBounds (row.removeFromLeft (buttonSize).withHeight (buttonSize));
    bypassButton.setBounds (row.removeFromRight (buttonSize).withHeight (buttonSize));

    if (lockButton.isVisible())
    {
        row.removeFromRight (gap);
        lockButton.setBounds (row.removeFromRight (buttonSize).withHeight (buttonSize));
    }

    // Keeps the title one button's width away from the buttons on the right.
    row.removeFromRight (buttonSize);
    dragger.setBounds (row);
    title.setBounds (row);

    // A narrow frame has a small title rather than none.
    if (title.child.getWidth() == 0)
        title.setBounds (row.withHeight (buttonSize));
}
} // namespace kiv::common
