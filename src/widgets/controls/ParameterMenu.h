#pragma once

#include "core/parameters/FloatParameter.h"
#include "widgets/controls/ModulatableControl.h"

namespace kiv
{
using MenuFunction = std::function<juce::PopupMenu()>;

/** Shows a parameter's menu on a right click: the control's own items, the lock, host automation and MIDI.
    A control holds one and adds it as a mouse listener of itself and its children.
*/
struct MappableParameter::MouseListener : juce::MouseListener
{
    /** Without a parameter no menu opens. */
    explicit MouseListener (MappableParameter* menuParameter, MenuFunction ownItems = {});

    void mouseUp (const juce::MouseEvent&) override;

private:
    void addAutomationMenuItems (juce::PopupMenu&, const juce::AudioProcessorEditor*) const;
    void addMidiMenuItems (juce::PopupMenu&) const;

    MappableParameter* const parameter;
    const MenuFunction extraMenu;
};

/** Whether this mouse-up ends a right click that stayed where it was. */
bool isContextClick (const juce::MouseEvent&);

/** Appends "Randomize" for a component that is a RandomizableControl. */
void addRandomizeItem (juce::PopupMenu&, juce::Component& control);

/** Locks or unlocks the parameter as one named undo step. */
void toggleLock (MappableParameter&);

/** What a control's tooltip starts with: the name in bold, then the description. */
juce::String makeParameterTooltip (const FloatParameter&);

/** The mark around a mapped control, to be filled: dashed, or solid while a MIDI learn waits for the parameter. */
juce::Path makeMappingOutline (const juce::Path& shape, bool isLearning, float thickness = 2.0f);
} // namespace kiv
