/*
 * Turns a slider's value into text and typed text back into a value. An edit runs from
 * editorShown(), which notes the starting text, to editorHidden(), which commits a text that
 * differs, shows the resulting value, may pass the keyboard to the slider and calls editingEnded()
 * last.
 */
#include "widgets/controls/SliderValueDisplay.h"

namespace kiv
{
Slider::ValueDisplay::ValueDisplay (Slider& owner) : slider (owner)
{
    label.setMouseCursor (juce::MouseCursor::IBeamCursor);
    label.setEditable (true, false, false);
    label.setBorderSize ({});
    label.setJustificationType (juce::Justification::centred);
    label.addListener (this);
}

void Slider::ValueDisplay::displayValue()
{
    if (! label.isBeingEdited())
        label.setText (slider.scale.valueToText (slider.value), juce::dontSendNotification);
}

void Slider::ValueDisplay::abandonEdit()
{
    if (auto* editor = label.getCurrentTextEditor())
    {
        // The old text goes back first, so that editorHidden() finds no change to commit.
        editor->setText (textBeforeEdit, false);
        label.hideEditor (true);
    }
}

void Slider::ValueDisplay::editorShown (juce::Label*, juce::TextEditor& editor)
{
    textBeforeEdit = editor.getText();
    editor.setJustification (juce::Justification::centred);
    editor.setBorder ({});
    editor.setIndents (2, 0);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
}

void Slider::ValueDisplay::editorHidden (juce::Label*, juce::TextEditor& editor)
{
    // The text shown is rounded, so reading it back would move the value. Escape restores that text.
    if (editor.getText() != textBeforeEdit)
        commit (editor.getText());

    // Replaces typed text that was refused or snapped with the value that really holds.
    displayValue();

    if (slider.isShowing() && label.mayTakeTheKeyboard())
        slider.grabKeyboardFocus();

    editingEnded();
}

void Slider::ValueDisplay::commit (const juce::String& text)
{
    const auto typed = slider.scale.textToValue (text);

    if (! std::isfinite (typed))
        return;

    // With steps of 0.5 from 0, typing 1.3 gives 1.5, and nothing is set if the value is 1.5
    // already.
    if (const auto legal = slider.scale.range.snapToLegalValue (typed); legal != slider.value)
        slider.setValue (legal, slider.toPosition (legal));
}
} // namespace kiv
