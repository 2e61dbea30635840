#pragma once

#include "widgets/controls/Button.h"

namespace kiv
{
/** Undo and redo, side by side. Their tooltips name the step that they would take. */
struct UndoRedoButtons : juce::Component, private juce::ChangeListener
{
    explicit UndoRedoButtons (juce::UndoManager&);
    ~UndoRedoButtons() override;

    void resized() override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::UndoManager& undoManager;
    Button undoButton, redoButton;
};
} // namespace kiv
