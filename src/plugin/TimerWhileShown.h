#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace plugin
{
/** Calls back at an interval, but only while a component is showing. A host may build the editor long before it shows
    it, or hide it and show it again, and the editor's periodic work is for a window that the user can see. Message
    thread.
*/
struct TimerWhileShown : private juce::ComponentMovementWatcher, private juce::Timer
{
    TimerWhileShown (juce::Component& component, int intervalMs, std::function<void()> callback);

    /** From now on, calls back whenever the component has been showing for another interval, the first one counted
        from now. */
    void start();
    void stop();

private:
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { follow(); }
    void componentVisibilityChanged() override { follow(); }
    void timerCallback() override { callback(); }
    void follow();

    juce::Component& component;
    const int intervalMs;
    const std::function<void()> callback;
    bool started = false;
};
} // namespace plugin
