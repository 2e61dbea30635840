/*
 * Checks where the comb unit draws its partials, first as numbers and then as pixels in an open
 * editor. The first test calls findPartials() on fixed ranges and varies one value at a time. The
 * second places a filter with a click, then looks for ink just below its thumb and none just
 * above, so the line of the fundamental has to end there.
 */
#include "support/OpenUnit.h"
#include "units/comb/Editor.h"

#include <gtest/gtest.h>

namespace kiv::comb
{
namespace
{
const Visualization::Range pitchRange (0.0f, 120.0f), decayRange (0.0f, 20.0f, 0.0f, 0.25f);

/** The opacity of the two columns of pixels around a point. */
int getInkAt (Visualization& visualization, juce::Point<float> point)
{
    // A line between two pixels shares its ink out, so the two alphas are added.
    const auto picture = test::takePicture (visualization);
    const auto [x, y] = point.roundToInt();
    return picture.getPixelAt (x - 1, y).getAlpha() + picture.getPixelAt (x, y).getAlpha();
}
} // namespace

TEST (CombPartials, FollowTheFiltersValues)
{
    const auto findWith = [] (float DisplayValues::* member, float value)
    {
        // A decay of 1.25 s stands at (1.25 / 20)^0.25 = 0.5 on the skewed axis, and note 84 at 84
        // / 120 = 0.7.
        DisplayValues values { .pitchNote = 84.0f, .decaySeconds = 1.25f };
        values.*member = value;
        return findPartials (values, pitchRange, decayRange);
    };

    const auto plain = findWith (&DisplayValues::position, 0.0f);
    // The eighth partial lies 36 semitones up, at 84 + 36 = 120, the very end of the axis, and
    // still counts.
    ASSERT_EQ (plain.size(), 8u);
    EXPECT_NEAR (plain[0].x, 0.7f, 1e-5f);
    EXPECT_NEAR (plain[1].x, 0.8f, 1e-5f);
    EXPECT_NEAR (plain[0].height, 0.5f, 1e-5f);
    EXPECT_NEAR (plain[1].height, 0.5f * 114.0f / 120.0f, 1e-4f);

    const auto odd = findWith (&DisplayValues::position, 1.0f);
    EXPECT_NEAR (odd[1].height, 0.0f, 1e-3f);
    EXPECT_NEAR (odd[2].height, plain[2].height, 1e-3f);

    // Partials below the axis use up nothing of the level.
    EXPECT_NEAR (findWith (&DisplayValues::pitchNote, -20.0f)[0].height, 0.5f, 1e-5f);

    EXPECT_EQ (findWith (&DisplayValues::damping, 1.0f).size(), 1u);
    EXPECT_TRUE (findWith (&DisplayValues::decaySeconds, 0.0f).empty());
    EXPECT_TRUE (findWith (&DisplayValues::pitchNote, std::nanf ("")).empty());
}

TEST (CombEditor, TheFundamentalStandsUnderItsCursorWhateverTheAxesShow)
{
    test::OpenUnit open (ids::type, {});
    auto& area = test::find<CursorArea> (open.frame);
    auto& visualization = test::find<Visualization> (area);
    auto& field = area.getShownField();

    test::click ({ field, 202.0f, 150.0f });
    ASSERT_EQ (open.get (ids::active[0]), 1.0f);
    test::click (test::find<QuantizeButton> (field));
    EXPECT_NEAR (open.get (ids::pitch[0]), 48.0f, 1e-4f);

    for (const auto& [semitones, scale] : { std::pair (0.0f, 1.0f), { 7.0f, 3.0f } })
    {
        open.set ({ { ids::transpose, semitones }, { ids::decayScale, scale } });
        EXPECT_NEAR (area.getXAxis().getRange().start, semitones, 0.01f);
        EXPECT_NEAR (area.getYAxis().getRange().end, 20.0f * scale, 0.01f);

        const auto thumb = field.getFirst()->getThumbCentre();
        EXPECT_TRUE (test::pumpUntil ([&] { return getInkAt (visualization, thumb.translated (0.0f, 3.0f)) > 150; }));
        // Has to follow the wait above, as a picture without any line would pass too.
        EXPECT_EQ (getInkAt (visualization, thumb.translated (0.0f, -3.0f)), 0);
    }

    // Even while no audio runs.
    const auto underThumb = field.getFirst()->getThumbCentre().translated (0.0f, 3.0f);
    // The double click takes the filter away, which is why its place is noted beforehand.
    test::doubleClick ({ field, field.getFirst()->getThumbCentre() });
    EXPECT_TRUE (test::pumpUntil ([&] { return getInkAt (visualization, underThumb) == 0; }));
}
} // namespace kiv::comb
