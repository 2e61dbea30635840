#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A label that the user types a value or a name into. Its text box stays open while the keyboard is away from all
    of this program's windows, and has it again when its window gets it back: a host may take the keyboard for a
    moment at each click in the plug-in's window, and a box that closed then would lose what is typed next. The
    keyboard moving to another control, a click elsewhere and Return still end the edit as with any label. Message
    thread.
*/
struct ValueLabel : juce::Label
{
    using juce::Label::Label;

private:
    void textEditorFocusLost (juce::TextEditor&) override;
    void focusGained (FocusChangeType) override;
};
} // namespace kiv
