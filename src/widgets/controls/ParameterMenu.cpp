/*
 * Builds the menu that a right click opens on a parameter's control, and holds small helpers that
 * controls share. MouseListener::mouseUp() collects the control's own items, the lock, host
 * automation and MIDI, then shows the menu asynchronously. Its actions therefore run after
 * mouseUp() has returned, and reach their target through a weak reference or a safe pointer.
 */
#include "widgets/controls/ParameterMenu.h"

#include "core/document/Document.h"
#include "core/mapping/AutomationParameter.h"
#include "core/mapping/HostAutomation.h"
#include "core/mapping/MidiControl.h"
#include "widgets/controls/OverlayParent.h"

namespace kiv
{
namespace
{
/** The menu stays open while a host may load another patch, so its actions check that the parameter still exists. */
std::function<void()> actOn (MappableParameter& parameter, void (*action) (MappableParameter&))
{
    // Since the action is a plain function pointer, callers cannot capture the control or the
    // listener, which may be gone when an item is chosen.
    return [weakParameter = juce::WeakReference<MappableParameter> (&parameter), action]
    {
        if (weakParameter != nullptr)
            action (*weakParameter);
    };
}

juce::PopupMenu getHostMenu (const juce::AudioProcessorEditor* editor, const AutomationParameter& slot)
{
    // Without an editor, a host context or a host menu the result is empty, which the caller
    // recognises by its item count.
    if (auto* host = editor != nullptr ? editor->getHostContext() : nullptr)
        if (const auto hostMenu = host->getContextMenuForParameter (&slot))
            return hostMenu->getEquivalentPopupMenu();

    return {};
}
} // namespace

MappableParameter::MouseListener::MouseListener (MappableParameter* menuParameter, MenuFunction ownItems)
    : parameter (menuParameter), extraMenu (std::move (ownItems))
{
}

void MappableParameter::MouseListener::mouseUp (const juce::MouseEvent& event)
{
    if (parameter == nullptr || ! isContextClick (event))
        return;

    // An empty std::function would throw when called, hence the test. On an empty menu
    // addSeparator() adds nothing, so a control without own items gets no leading line.
    auto menu = extraMenu ? extraMenu() : juce::PopupMenu();
    menu.addSeparator();

    const auto isLocked = parameter->isLocked();
    // The tick shows the state at opening time, while toggleLock() reads the state again when the
    // item is chosen.
    menu.addItem (isLocked ? "Locked" : "Lock", true, isLocked, actOn (*parameter, toggleLock));

    if (hostAutomationAvailable)
        addAutomationMenuItems (menu, findOverlayParent (*event.eventComponent));

    addMidiMenuItems (menu);

    // A menu is hidden from screen readers when its target is, as the label inside a combo box is.
    auto* target =
        event.eventComponent->isAccessible() ? event.eventComponent : event.eventComponent->getParentComponent();
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (target).withMousePosition());
}

void MappableParameter::MouseListener::addAutomationMenuItems (juce::PopupMenu& menu,
                                                               const juce::AudioProcessorEditor* editor) const
{
    const auto* slot = parameter->getAutomationParameter();

    // There are three cases: no slot offers to request one, a slot without a host menu gives a
    // ticked item that disconnects when chosen, and a slot with a host menu gives a submenu. For
    // slot 3 the text of the latter two is "Assigned to Automation 3".
    if (slot == nullptr)
        return menu.addItem ("Automate Parameter",
                             actOn (*parameter, [] (auto& chosen) { chosen.getNode().requestAutomation(); }));

    const auto text = "Assigned to Automation " + juce::String (slot->getSlotNumber());
    const auto disconnect = actOn (*parameter, [] (auto& chosen) { chosen.getNode().removeAutomation (true); });
    auto hostMenu = getHostMenu (editor, *slot);

    if (hostMenu.getNumItems() == 0)
        return menu.addItem (text, true, true, disconnect);

    hostMenu.addItem ("Disconnect Automation", disconnect);
    hostMenu.addSeparator();
    menu.addSubMenu (text, std::move (hostMenu));
}

void MappableParameter::MouseListener::addMidiMenuItems (juce::PopupMenu& menu) const
{
    // A mapped parameter gets a ticked item that removes the mapping; an unmapped one can start
    // learning.
    if (const auto* control = parameter->getMidiControl())
        menu.addItem ("Mapped to " + control->getDisplayName(), true, true,
                      actOn (*parameter, [] (auto& chosen) { chosen.getNode().removeMidiMapping (true); }));
    else
        menu.addItem ("Learn MIDI", actOn (*parameter, [] (auto& chosen) { chosen.getNode().learnMidi(); }));
}

bool isContextClick (const juce::MouseEvent& event)
{
    // In a mouse-up event the modifiers still include the button that was released.
    return event.mods.isRightButtonDown() && ! event.mouseWasDraggedSinceMouseDown();
}

void addRandomizeItem (juce::PopupMenu& menu, juce::Component& control)
{
    juce::PopupMenu::Item item ("Randomize");
    // The key is only displayed here; the menu item does not handle it.
    item.shortcutKeyDescription = "R";
    item.action = [safeControl = juce::Component::SafePointer (&control)]
    {
        // The cast gives null for a deleted control as well as for one that cannot be randomized,
        // and the item then does nothing.
        if (auto* randomizable = dynamic_cast<RandomizableControl*> (safeControl.getComponent()))
            randomizable->randomize();
    };

    menu.addItem (std::move (item));
}

void toggleLock (MappableParameter& parameter)
{
    const auto wasLocked = parameter.isLocked();
    // The transaction is begun before the write, so that undo reverts the lock by itself. The old
    // state is read beforehand because it chooses the wording.
    parameter.getDocument().getUndoManager().beginNewTransaction ((wasLocked ? "unlocking " : "locking ")
                                                                  + parameter.getQualifiedName());
    parameter.getLockValue().setValue (! wasLocked);
}

juce::String makeParameterTooltip (const FloatParameter& parameter)
{
    constexpr auto longestName = 100;
    return "*" + parameter.getName (longestName) + "*    " + parameter.getDescription();
}

juce::Path makeMappingOutline (const juce::Path& shape, bool isLearning, float thickness)
{
    // Lengths of a dash and of the gap after it, in turn; JUCE needs an even number of them.
    constexpr std::array dashes { 2.0f, 2.0f };
    const juce::PathStrokeType stroke (thickness);
    juce::Path outline;

    if (isLearning)
        stroke.createStrokedPath (outline, shape);
    else
        stroke.createDashedStroke (outline, shape, dashes.data(), static_cast<int> (dashes.size()));

    return outline;
}
} // namespace kiv
