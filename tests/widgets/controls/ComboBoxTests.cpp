/*
 * Chooses an item from a combo box bound to a parameter and checks the value, the undo step and
 * the menu on a right click.
 */
#include "widgets/controls/ComboBox.h"

#include "support/BarePatch.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv
{
TEST (ComboBox, SetsItsParameterAsOneStepAndLeavesRightClicksToTheParameterMenu)
{
    test::BarePatch patch;
    ComboBox box (patch.document, "choice");
    const test::Window window (box, 120, 25);
    EXPECT_EQ (box.getText(), "Middle");

    test::click (box);
    ASSERT_TRUE (test::chooseMenuItem ("High"));
    // The choice reaches the parameter only after messages have run. High is the third item, index
    // 2.
    ASSERT_TRUE (test::pumpUntil ([&] { return patch["choice"].getRealValue() == 2.0f; }));
    EXPECT_EQ (patch.globals.undoManager.getUndoDescription(), "set Choice (Bare) to High");

    patch.globals.undoManager.undo();
    EXPECT_TRUE (test::pumpUntil ([&] { return box.getText() == "Middle"; }));
    // Showing the undone value must not write it back, which would clear the redo.
    EXPECT_TRUE (patch.globals.undoManager.canRedo());

    test::rightClick (box);
    EXPECT_TRUE (test::getMenuItems().contains ("Learn MIDI"));
    EXPECT_FALSE (box.isPopupActive());
    test::dismissMenus();
}
} // namespace kiv
