/*
 * Lays out a flat combo box and an un-assign button, while the derived cell supplies the menu's
 * items and the removal. The combo box holds only the text from showTarget(); opening it builds a
 * fresh menu, whose items carry their own actions.
 */
#include "editor/mappings/TargetCell.h"

#include "widgets/Icons.h"

namespace kiv::common
{
TargetCell::TargetCell (MappableParameter& shownParameter)
    : MappingCell (shownParameter), unassignButton ({}, Button::Settings::icon (0), icons::trash())
{
    comboBox.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    comboBox.setColour (juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
    comboBox.setTextWhenNothingSelected ("-");
    // The virtual unassign() is reached only on a click, when the derived cell is fully
    // constructed.
    unassignButton.onClick = makeAction ([this] (ParameterNode node) { unassign (node); });

    addAndMakeVisible (comboBox);
    addAndMakeVisible (unassignButton);
}

void TargetCell::resized()
{
    auto area = getLocalBounds().reduced (2);
    unassignButton.setBounds (area.removeFromRight (12));
    area.removeFromRight (2);
    comboBox.setBounds (area);
}

void TargetCell::showTarget (const juce::String& name, const juce::String& unassignTooltip)
{
    comboBox.setText (name, juce::dontSendNotification);
    unassignButton.setName (unassignTooltip);
    unassignButton.setTooltip (unassignTooltip);
    unassignButton.setEnabled (name.isNotEmpty());
}

void TargetCell::setControlsVisible (bool shouldBeVisible)
{
    comboBox.setVisible (shouldBeVisible);
    unassignButton.setVisible (shouldBeVisible);
}

std::function<void()> TargetCell::makeAction (std::function<void (ParameterNode)> edit) const
{
    // The action holds its own copy of the reference, so it does not look at the cell for its
    // parameter. The node is fetched when the action runs.
    return [edited = parameter, edit]
    {
        if (edited != nullptr)
            edit (edited->getNode());
    };
}

void TargetCell::ComboBox::showPopup()
{
    // A combo box marks its popup as active before it calls this, and ignores further clicks until
    // hidePopup() clears the mark. Both this early exit and the menu's callback must therefore
    // call it.
    if (cell.parameter == nullptr)
        return hidePopup();

    juce::PopupMenu menu;
    // The menu does not take its look from the target component, so it is handed over.
    menu.setLookAndFeel (&getLookAndFeel());
    cell.populateMenu (menu);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this),
                        [box = SafePointer (this)] (int)
                        {
                            // The result is not needed, as the chosen item has run its action. The
                            // box may have been deleted while the menu was open.
                            if (box != nullptr)
                                box->hidePopup();
                        });
}
} // namespace kiv::common
