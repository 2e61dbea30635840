/*
 * Drags over a component with a ZoomAndPanDragger attached and checks the start and length it
 * writes to two shared values. Sideways movement pans, vertical movement zooms, and the value
 * under the press stays under the pointer unless a bound prevents it.
 */
#include "widgets/displays/ZoomAndPanDragger.h"

#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv
{
using namespace test;

TEST (ZoomAndPanDragger, ZoomsRoundThePressAndPansWithinTheBounds)
{
    struct Case
    {
        const char* what;
        bool inverted;
        float dx, dy;
        Modifiers modifiers;
        float start, length;
    };

    // The press at x = 50 of 200 lies on 40 + 20 * 0.25 = 45, or on 55 when inverted. Zooming to a
    // length of 5 therefore starts at 45 - 5 * 0.25 = 43.75, or at 55 - 5 * 0.75 = 51.25. In
    // "against the end" a length of 80 would start at 45 - 80 * 10 / 200 = 41, but the upper bound
    // of 100 pushes it back to 20.
    for (const auto& c :
         { Case { "pan", false, 50, 0, 0, 35.0f, 20.0f }, Case { "inverted pan", true, 50, 0, 0, 45.0f, 20.0f },
           Case { "zoom in", false, 0, 100, 0, 43.75f, 5.0f },
           Case { "inverted zoom in", true, 0, 100, 0, 51.25f, 5.0f },
           Case { "to the least", false, 0, 250, 0, 44.75f, 1.0f },
           Case { "to the whole", false, 0, -280, 0, 0.0f, 100.0f },
           Case { "against the end", false, -40, -200, 0, 20.0f, 80.0f },
           Case { "with alt", false, 50, 50, alt, 40.0f, 20.0f } })
    {
        SCOPED_TRACE (c.what);
        juce::Component display;
        juce::Value length (juce::var (20.0)), start (juce::var (40.0));
        ZoomAndPanDragger dragger (display, length, start, { 0.0f, 100.0f }, 1.0f, c.inverted);
        display.addMouseListener (&dragger, false);
        const Window window (display, 200, 600);

        auto gestures = 0;
        dragger.onGestureStart = [&] { ++gestures; };

        const Place from (display, 50.0f, 300.0f);
        drag (from, from.movedBy (c.dx, c.dy), c.modifiers);
        EXPECT_NEAR (static_cast<float> (start.getValue()), c.start, 1.0e-3f);
        EXPECT_NEAR (static_cast<float> (length.getValue()), c.length, 1.0e-3f);
        // With alt held the drag neither changes the values nor reports a gesture.
        EXPECT_EQ (gestures, c.modifiers == alt ? 0 : 1);
    }
}
} // namespace kiv
