/*
 * Checks that a started timer stays quiet before its component has a window, while the component
 * is hidden and after the window goes, and that stopping it works too.
 */
#include "plugin/TimerWhileShown.h"
#include "support/Gui.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

namespace kiv::test
{
TEST (TimerWhileShown, CallsBackOnlyWhileTheComponentIsShowing)
{
    constexpr auto longerThanAFewIntervals = std::chrono::milliseconds (100);

    juce::Component component;
    component.setSize (100, 100);
    int calls = 0;
    plugin::TimerWhileShown timer (component, 5, [&] { ++calls; });
    timer.start();

    pumpFor (longerThanAFewIntervals);
    EXPECT_EQ (calls, 0);

    std::optional<Window> window (std::in_place, component);
    EXPECT_TRUE (pumpUntil ([&] { return calls > 0; }));

    const auto notSeen = [&] (auto&& hide)
    {
        hide();
        // Counted after the hiding step, so that calls made before it do not matter.
        const auto before = calls;
        pumpFor (longerThanAFewIntervals);
        return calls == before;
    };

    EXPECT_TRUE (notSeen ([&] { component.setVisible (false); }));
    component.setVisible (true);
    EXPECT_TRUE (pumpUntil ([&, before = calls] { return calls > before; }));

    EXPECT_TRUE (notSeen ([&] { timer.stop(); }));
    // Started again, so that only the loss of the window can keep it quiet.
    timer.start();
    EXPECT_TRUE (notSeen ([&] { window.reset(); }));
}
} // namespace kiv::test
