/*
 * Checks that the button takes its state from the manager when built, and that hovering over it
 * draws the wires through the listener until the pointer leaves, without changing the stored
 * setting.
 */
#include "editor/status/ShowWiresButton.h"

#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv::common
{
TEST (ShowWiresButton, ShowsTheStateFromTheStartAndPreviewsWithoutChangingIt)
{
    struct Viewer : WireViewManager::Listener
    {
        void showAllWiresChanged (bool shown, bool) override { drawsWires = shown; }

        bool drawsWires = false;
    } viewer;

    WireViewManager wires;
    wires.addListener (&viewer);
    wires.setShowAllWires (true);

    ShowWiresButton button (wires);
    const test::Window window (button, 30, 30);
    EXPECT_TRUE (button.getToggleState());

    // Off again, so the true that follows comes from hovering.
    wires.setShowAllWires (false);
    test::moveMouse (button);
    EXPECT_TRUE (viewer.drawsWires);
    EXPECT_FALSE (button.getToggleState() || wires.isShowingAllWires());

    test::moveMouseAway();
    EXPECT_FALSE (viewer.drawsWires);
}
} // namespace kiv::common
