#pragma once

#include "widgets/platform/ForegroundWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A label that the user types a value or a name into. Its text box stays open while the keyboard is away from all
    of this program's windows, and has it again when its window gets it back: a host may take the keyboard for a
    moment at each click in the plug-in's window, and a box that closed then would lose what is typed next. The
    keyboard moving to another control, a click elsewhere and Return still end the edit as with any label, and so
    does the window ceasing to show, which keeps what was typed. Message thread.
*/
struct ValueLabel : juce::Label, private juce::Timer
{
    using juce::Label::Label;

    /** Ends the edit with what was typed so far, as losing the focus would, for when the window goes. */
    void keepTypedText();

    /** For the listeners' editorHidden: whether the control that the edit belongs to may ask for the keyboard now.
        Not when the edit ends because the window goes or hides, nor while another program has the keyboard, where the
        user types. */
    bool mayTakeTheKeyboard() const;

private:
    static constexpr int shownCheckIntervalMs = 100;

    void textEditorFocusLost (juce::TextEditor&) override;
    void focusGained (FocusChangeType) override;
    void editorShown (juce::TextEditor*) override;
    void editorAboutToBeHidden (juce::TextEditor*) override;
    void timerCallback() override;

    // Only while the box is open: it holds a connection to the window system.
    std::optional<ForegroundWatch> windowWatch;
    bool keepingTypedText = false;
};
} // namespace kiv
