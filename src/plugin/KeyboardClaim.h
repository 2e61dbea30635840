#pragma once

#include "plugin/TimerWhileShown.h"
#include "widgets/platform/ForegroundWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace plugin
{
/** Asks for the keyboard for the window that holds the editor, once the host shows it and after each click in it,
    for a short while until that window has it, and then for the value box that is being typed into, if any. Until
    then typed values and the command keys go to the host's own shortcuts. A host shows the editor some time after
    building it, and its window may take the keyboard back at a click in the embedded one. It asks only while the
    keyboard is in the host's process, and gives up as soon as it is in another program, where the user types.
    Message thread.
*/
struct KeyboardClaim : private juce::MouseListener
{
    explicit KeyboardClaim (juce::Component& editor);
    ~KeyboardClaim() override;

private:
    static constexpr int requestIntervalMs = 50;

    void mouseDown (const juce::MouseEvent&) override { claim(); }
    void claim();
    void request();
    juce::Component& getWhatTakesTheKeys() const;

    juce::Component& editor;
    kiv::ForegroundWatch foregroundWatch;
    TimerWhileShown requests { editor, requestIntervalMs, [this] { request(); } };
    int requestsLeft = 0;
};
} // namespace plugin
