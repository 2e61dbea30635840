#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** Lets a click edit the label without moving or framing its text. Losing the focus keeps the edit. */
inline void makeEditableInPlace (juce::Label& label)
{
    label.setEditable (true, false, false);
    label.setBorderSize ({});
    label.setMinimumHorizontalScale (1.0f);

    label.onEditorShow = [&label]
    {
        auto& editor = *label.getCurrentTextEditor();
        editor.setBorder ({});
        editor.setIndents (0, 0);
        editor.setJustification (juce::Justification::centredLeft);
        editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
        editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    };
}
} // namespace kiv::common
