#include "widgets/controls/ValueLabel.h"

namespace kiv
{
void ValueLabel::textEditorFocusLost (juce::TextEditor& editor)
{
    // The keyboard went to another program's window, which leaves no component of ours with the focus.
    if (juce::Component::getCurrentlyFocusedComponent() == nullptr)
        return;

    juce::Label::textEditorFocusLost (editor);
}

void ValueLabel::focusGained (FocusChangeType cause)
{
    // A window that has the keyboard again may hand it to the label that holds the box, and keys typed there would
    // not reach the box.
    if (auto* box = getCurrentTextEditor())
        box->grabKeyboardFocus();
    else
        juce::Label::focusGained (cause);
}
} // namespace kiv
