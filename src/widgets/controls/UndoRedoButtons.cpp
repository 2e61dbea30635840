/*
 * Two buttons step through the undo manager's history, and its change messages bring their enabled
 * state and tooltips up to date. The manager is held by reference and must outlive the buttons.
 */
#include "widgets/controls/UndoRedoButtons.h"

#include "core/text/Utf8.h"
#include "widgets/Icons.h"

namespace kiv
{
UndoRedoButtons::UndoRedoButtons (juce::UndoManager& history)
    : undoManager (history),
      undoButton ("Undo", Button::Settings::icon (7), icons::undo()),
      redoButton ("Redo", Button::Settings::icon (7), icons::redo())
{
    undoButton.onClick = [this] { undoManager.undo(); };
    redoButton.onClick = [this] { undoManager.redo(); };
    addAndMakeVisible (undoButton);
    addAndMakeVisible (redoButton);

    undoManager.addChangeListener (this);
    // Called by hand once, as the history may hold steps already and no message comes for those.
    changeListenerCallback (&undoManager);
}

UndoRedoButtons::~UndoRedoButtons() { undoManager.removeChangeListener (this); }

void UndoRedoButtons::changeListenerCallback (juce::ChangeBroadcaster*)
{
    undoButton.setEnabled (undoManager.canUndo());
    redoButton.setEnabled (undoManager.canRedo());
    undoButton.setTooltip ("Undo " + undoManager.getUndoDescription() + utf8 ("    |[⌘ Z]|"));
    redoButton.setTooltip ("Redo " + undoManager.getRedoDescription() + utf8 ("    |[⇧ ⌘ Z]|"));
}

void UndoRedoButtons::resized()
{
    auto area = getLocalBounds();
    // An odd width gives the spare pixel to redo: 41 splits into 20 and 21.
    undoButton.setBounds (area.removeFromLeft (getWidth() / 2));
    redoButton.setBounds (area);
}
} // namespace kiv
