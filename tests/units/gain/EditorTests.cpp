/*
 * Checks the gain unit's picture, pixel by pixel, against the place its parameters call for. One
 * helper turns proportions of the component into a rectangle and probes points just inside and
 * just outside its edges. It runs once at rest, then again after a slider drag and a change of
 * distance and trim, when the ends of both axes are compared too.
 */
#include "support/OpenUnit.h"
#include "units/gain/Editor.h"

#include <gtest/gtest.h>

namespace kiv::gain
{
TEST (GainEditor, TheSlabSinksWithGainAndNarrowsWithDistanceWhileTrimMovesTheAxis)
{
    test::OpenUnit open (ids::type, { { ids::gain, 0.0f }, { ids::muffle, 0.0f }, { ids::distance, 0.0f } }, 200, 465);
    auto& visualization = test::find<Visualization> (open.frame);
    const auto& graduations = test::find<XYGraduations> (open.frame);

    const auto showsSlabAt = [&] (float left, float top, float width)
    {
        const auto area = visualization.getLocalBounds().toFloat();
        const auto expected = area.getProportion<float> ({ left, top, width, 0.05f }).toNearestInt();

        return test::pumpUntil (
            [&]
            {
                const auto picture = test::takePicture (visualization);
                const auto isFilled = [&] (juce::Point<int> point)
                { return ! picture.getPixelAt (point.x, point.y).isTransparent(); };
                // Three pixels either way keep the probes off the blurred edges. At rest the outer
                // points lie beyond the picture, where getPixelAt gives transparent, so a slab of
                // full width passes.
                const auto inside = expected.reduced (3), outside = expected.expanded (3);

                return isFilled (inside.getTopLeft()) && isFilled (inside.getTopRight())
                       && ! isFilled ({ inside.getX(), outside.getY() })
                       && ! isFilled ({ outside.getX(), inside.getY() })
                       && ! isFilled ({ outside.getRight(), inside.getY() });
            });
    };

    EXPECT_TRUE (showsSlabAt (0.0f, 0.0f, 1.0f));

    const test::Place slider (test::find<Slider> (open.frame));
    test::drag (slider, slider.movedBy (0.0f, 100.0f));
    open.set ({ { ids::distance, 1.0f }, { ids::trim, 24.0f } });
    open.rig.settle (3.0);

    // A drag lands on no exact value, so the depth is read back. A depth of 0.3 would put the slab
    // at 0.24 of the width and 0.3 of the height.
    const auto depth = 1.0f - open.unit.getDocument().getParameter (ids::gain).getValue();
    EXPECT_GT (depth, 0.1f);
    EXPECT_TRUE (showsSlabAt (0.8f * depth, depth, 0.2f));
    EXPECT_NEAR (graduations.yAxis.getRange().end, 24.0f, 1e-3f);
    EXPECT_NEAR (graduations.xAxis.getRange().end, 0.05f, 1e-6f);
}
} // namespace kiv::gain
