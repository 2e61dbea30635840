#pragma once

#include "editor/mappings/MappingCell.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** What the MIDI and the automation cells share: a combo box that names the parameter's target and offers the others,
    and a button that un-assigns it.
*/
struct TargetCell : MappingCell
{
    explicit TargetCell (MappableParameter& shownParameter);

    void resized() override;

protected:
    /** The name is empty when there is no target. */
    void showTarget (const juce::String& name, const juce::String& unassignTooltip);
    void setControlsVisible (bool shouldBeVisible);

    /** A menu item's action, which does nothing once the parameter is gone. */
    std::function<void()> makeAction (std::function<void (ParameterNode)> edit) const;

    // Called only while the parameter exists.
    virtual void populateMenu (juce::PopupMenu&) = 0;
    virtual void unassign (ParameterNode) = 0;

private:
    /** It has no items of its own: its menu is made each time that it opens. */
    struct ComboBox final : juce::ComboBox
    {
        explicit ComboBox (TargetCell& owner) : cell (owner) {}

        void showPopup() override;

        TargetCell& cell;
    };

    ComboBox comboBox { *this };
    Button unassignButton;
};
} // namespace kiv::common
