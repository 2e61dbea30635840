/*
 * Shows a parameter's qualified name, read anew at each update(), to the right of a drag handle
 * made for the same parameter.
 */
#include "editor/mappings/ParameterCell.h"

namespace kiv::common
{
ParameterCell::ParameterCell (MappableParameter& shownParameter, juce::Component& searchRoot)
    : MappingCell (shownParameter), handle (searchRoot, &shownParameter)
{
    addAndMakeVisible (handle);
    addAndMakeVisible (label);
}

// The parameter must still exist when this is called.
void ParameterCell::update() { label.setText (parameter->getQualifiedName(), juce::dontSendNotification); }

void ParameterCell::resized()
{
    auto area = getLocalBounds();
    handle.setBounds (area.removeFromLeft (15).reduced (1));
    label.setBounds (area);
}
} // namespace kiv::common
