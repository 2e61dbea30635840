#pragma once

#include "widgets/platform/ForegroundWatch.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace plugin
{
/** Asks for the keyboard for the window that holds the editor, and then for the value box that is being typed into, if
    any. Until then typed values and the command keys go to the host's own shortcuts.

    A claim begins each time the editor shows and at each click in it: a host shows the editor some time after building
    it, and its window may take the keyboard back at a click in the embedded one, at once or, in a heavy session, a
    good while later. For claimMs by the clock from its first look at the editor on screen, the claim asks again
    whenever the keys are elsewhere in the host's process, but once the user has clicked in the editor, or the editor
    has had the keys, only while the pointer is still over it: keys that leave while the pointer is anywhere else went
    where the user clicked, and the claim ends without a word. It ends sooner too once they came back at its asking,
    once another program has them, where the user types, and once the host hides the editor. A claim that has not seen
    the editor on screen claimMs after it began waits no longer. Message thread.
*/
struct KeyboardClaim : private juce::MouseListener, private juce::ComponentMovementWatcher, private juce::Timer
{
    /** Milliseconds, from any origin. */
    using Clock = std::function<double()>;

    explicit KeyboardClaim (juce::Component& editor, Clock = juce::Time::getMillisecondCounterHiRes);
    ~KeyboardClaim() override;

    bool isClaiming() const noexcept { return claiming; }

    /** How often it has asked the window system for the keyboard, since it was made. */
    int countRequests() const noexcept { return requests; }

    static constexpr double claimMs = 2000.0;

private:
    static constexpr int checkIntervalMs = 50;

    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    void mouseDown (const juce::MouseEvent&) override { claim (true); }
    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { followShowing(); }
    void componentVisibilityChanged() override { followShowing(); }
    void timerCallback() override { check(); }

    void followShowing();
    void claim (bool atAClick);
    void end();
    void check();
    juce::Component& getWhatTakesTheKeys() const;

    juce::Component& editor;
    const Clock clock;
    kiv::ForegroundWatch foregroundWatch;
    bool showing = false, claiming = false, asked = false, seenOnScreen = false, followsPointer = false;
    int requests = 0;
    double startMs = 0.0;
    std::optional<double> endMs;
};
} // namespace plugin
