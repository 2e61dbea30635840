#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace plugin
{
/** Asks for the keyboard for the window that holds the editor, once the host shows it and after each click in it,
    for a short while until that window has it, and then for the value box that is being typed into, if any. Until
    then typed values and the command keys go to the host's own shortcuts. A host shows the editor some time after
    building it, and its window may take the keyboard back at a click in the embedded one. Message thread.
*/
struct KeyboardClaim : private juce::MouseListener, private juce::Timer
{
    explicit KeyboardClaim (juce::Component& editor);
    ~KeyboardClaim() override;

private:
    void mouseDown (const juce::MouseEvent&) override { claim(); }
    void timerCallback() override;
    void claim();
    juce::Component& getWhatTakesTheKeys() const;

    juce::Component& editor;
    int requestsLeft = 0;
};
} // namespace plugin
