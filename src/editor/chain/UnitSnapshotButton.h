/*
 * Sends its clicks to the strip's controller and answers questions about modulation as the strip
 * would, so that every slot stands for the same parameter.
 */
#pragma once

#include "core/text/Utf8.h"
#include "editor/chain/UnitSnapshotArea.h"

namespace kiv::common
{
/** One slot, lit while it holds a snapshot of the user's. A wire that is dropped on it goes to the strip. */
struct UnitSnapshotArea::ModButton final : Button
{
    // The index counts from 0 and the label from 1. The menu's lambda may hold the owner by
    // reference, as the strip owns its buttons.
    ModButton (UnitSnapshotArea& owner, int slotIndex)
        : kiv::Button (
              juce::String (slotIndex + 1), Settings::standard(), {}, {}, false, nullptr,
              [&owner, slotIndex] { return owner.makeMenuForSnapshot (slotIndex, true); }, &owner.parameter),
          strip (owner),
          index (slotIndex)
    {
        setTooltip ("*Snapshot " + getName() + utf8 ("*    |[click load, ⌘-click save, ⌘ ⇧-click restore]|"));
    }

    MappableParameter* getMappableParameter() override { return strip.getMappableParameter(); }
    // Converts from the strip's coordinates to the slot's: an anchor at x = 150 is at 110 for a
    // slot that starts at 40.
    juce::Point<int> getModulationAnchor() override { return strip.getModulationAnchor() - getPosition(); }
    juce::Array<ModulatedParameter*> getModulatedParameters() override { return strip.getModulatedParameters(); }

private:
    using kiv::Button::clicked;

    void clicked (const juce::ModifierKeys& modifiers) override
    {
        // Shift matters only together with Command, which is Ctrl outside macOS, so a click with
        // Shift alone still loads.
        if (! modifiers.isCommandDown())
            strip.controller.loadSnapshot (index);
        else if (modifiers.isShiftDown())
            strip.controller.clearSnapshot (index);
        else
            strip.controller.writeSnapshot (index);
    }

    UnitSnapshotArea& strip;
    const int index;
};
} // namespace kiv::common
