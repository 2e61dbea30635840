/*
 * Drags one end of a slider bound to two parameters, then checks that it follows changes from
 * outside.
 */
#include "widgets/controls/DoubleSlider.h"

#include "support/BarePatch.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv
{
TEST (DoubleSlider, MovesOneEndAsOneStepAndFollowsBoth)
{
    test::BarePatch patch;
    DoubleSlider slider (patch.document, "cutoff", "pitch");
    const test::Window window (slider, 20, 300);
    const auto at = [&slider] (double value) { return test::Place (slider, 10.0f, slider.getPositionOfValue (value)); };

    test::drag (at (69.0), at (120.0));
    // The upper end starts at pitch's 69, so the drag moves pitch and leaves cutoff at 60.
    EXPECT_NEAR (patch["pitch"].getRealValue(), 120.0f, 1.0f);
    EXPECT_FLOAT_EQ (patch["cutoff"].getRealValue(), 60.0f);
    EXPECT_EQ (patch.globals.undoManager.getUndoDescription(), "move Pitch (Bare) slider");

    patch.globals.undoManager.undo();
    EXPECT_TRUE (test::pumpUntil ([&] { return std::abs (slider.getMaxValue() - 69.0) < 0.01; }));
    // Nothing is left to undo, so the whole drag was one step.
    EXPECT_FALSE (patch.globals.undoManager.canUndo());

    // This lifts cutoff above pitch's 69, and the slider's upper value has to become 100 with it.
    patch.edit (patch["cutoff"], 100.0f);
    EXPECT_TRUE (test::pumpUntil ([&] { return std::abs (slider.getMaxValue() - 100.0) < 0.01; }));
}
} // namespace kiv
