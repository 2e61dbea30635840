#include "widgets/controls/ValueLabel.h"

namespace kiv
{
void ValueLabel::textEditorFocusLost (juce::TextEditor& editor)
{
    // The keyboard went to another program's window, which leaves no component of ours with the focus. The window
    // gives it back to the box when it has it again.
    if (juce::Component::getCurrentlyFocusedComponent() == nullptr)
        return;

    juce::Label::textEditorFocusLost (editor);
}
} // namespace kiv
