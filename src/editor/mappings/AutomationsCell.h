#pragma once

#include "editor/mappings/TargetCell.h"
#include "patch/Automations.h"

namespace kiv::common
{
/** A parameter's automation slot, and the choice of the free ones. */
struct AutomationsCell final : TargetCell
{
    AutomationsCell (MappableParameter& shownParameter, Automations& bank);

    void update() override;

private:
    void populateMenu (juce::PopupMenu&) override;
    void unassign (ParameterNode node) override { node.removeAutomation (true); }

    Automations& automations;
};
} // namespace kiv::common
