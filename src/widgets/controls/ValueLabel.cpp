#include "widgets/controls/ValueLabel.h"

namespace kiv
{
void ValueLabel::keepTypedText()
{
    // The framework may count the box as focused after the keys went elsewhere, and it would then ask for them for
    // the label as the box goes.
    if (auto* window = getPeer(); window != nullptr && hasKeyboardFocus (true) && ! window->isFocused())
        giveAwayKeyboardFocus();

    // What lands may rebuild the controls around the label.
    const SafePointer alive (this);
    keepingTypedText = true;
    hideEditor (false);

    if (alive != nullptr)
        keepingTypedText = false;
}

bool ValueLabel::mayTakeTheKeyboard() const
{
    if (keepingTypedText)
        return false;

    // A focused component means that the keys are in one of this program's windows. Only otherwise is the window
    // system asked, which takes a few round trips.
    return juce::Component::getCurrentlyFocusedComponent() != nullptr || ! windowWatch
           || ! windowWatch->hasAnotherProcessTheKeyboard();
}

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

void ValueLabel::editorShown (juce::TextEditor* editor)
{
    windowWatch.emplace();
    startTimer (shownCheckIntervalMs);
    juce::Label::editorShown (editor);
}

void ValueLabel::editorAboutToBeHidden (juce::TextEditor* editor)
{
    stopTimer();
    const SafePointer alive (this);
    juce::Label::editorAboutToBeHidden (editor);

    if (alive != nullptr)
        windowWatch.reset();
}

void ValueLabel::timerCallback()
{
    // A host may hide its window, and the plug-in's inside it, without a word to the framework, and save what it
    // reads from the plug-in before the window shows again.
    if (! windowWatch->isOnScreen (*this))
        keepTypedText();
}
} // namespace kiv
