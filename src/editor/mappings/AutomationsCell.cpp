/*
 * Shows the slot that automates the cell's parameter, and lists all slots in a menu in which those
 * of other parameters are disabled.
 */
#include "editor/mappings/AutomationsCell.h"

namespace kiv::common
{
namespace
{
constexpr int slotsPerColumn = 16;

void assign (ParameterNode node, const AutomationParameter& slot)
{
    // Tested again because the slot may have been taken while the menu was open. Choosing the
    // current slot ends here too, as it is connected already.
    if (slot.getConnectedParameter() != nullptr)
        return;

    node.getUndoManager().beginNewTransaction ("change automation of '" + node.getParameterName() + "'");
    node.setAutomation (slot.getSlotNumber());
}
} // namespace

AutomationsCell::AutomationsCell (MappableParameter& shownParameter, Automations& bank)
    : TargetCell (shownParameter), automations (bank)
{
}

void AutomationsCell::update()
{
    const auto* slot = parameter->getAutomationParameter();
    showTarget (slot != nullptr ? slot->name : juce::String(),
                "Un-assign automation of " + parameter->getQualifiedName());
}

void AutomationsCell::populateMenu (juce::PopupMenu& menu)
{
    for (int number = 1; number <= Automations::numSlots; ++number)
    {
        const auto& slot = *automations.getSlot (number);
        const auto isCurrent = parameter->getAutomationParameter() == &slot;

        // The action keeps a reference to the slot, so the bank has to outlive the open menu.
        menu.addItem (slot.name, isCurrent || slot.getConnectedParameter() == nullptr, isCurrent,
                      makeAction ([&slot] (ParameterNode node) { assign (node, slot); }));

        // Numbers start at 1, so the breaks follow slots 16, 32 and so on.
        if (number % slotsPerColumn == 0)
            menu.addColumnBreak();
    }
}
} // namespace kiv::common
