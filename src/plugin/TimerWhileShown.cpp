/*
 * Runs a timer only while it is both started and showing, and checks the two again in follow()
 * whenever either may have changed.
 */
#include "plugin/TimerWhileShown.h"

namespace plugin
{
TimerWhileShown::TimerWhileShown (juce::Component& watched, int interval, std::function<void()> onInterval)
    : ComponentMovementWatcher (&watched), component (watched), intervalMs (interval), callback (std::move (onInterval))
{
}

void TimerWhileShown::start()
{
    started = true;
    // Ends a running interval, which follow() would otherwise leave going, so that the first
    // callback is not early.
    stopTimer();
    follow();
}

void TimerWhileShown::stop()
{
    started = false;
    stopTimer();
}

void TimerWhileShown::follow()
{
    if (! started || ! component.isShowing())
        stopTimer();
    else if (! isTimerRunning())
        startTimer (intervalMs);
}
} // namespace plugin
