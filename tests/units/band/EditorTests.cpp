/*
 * Drives the band unit's editor with clicks, drags and parameter changes, and compares curves,
 * thumbs and stored values. The fixture opens a unit with one band of width 0.8 at -12 dB and
 * finds the cursor area and the visualiser inside it. Curves can be read only once the display has
 * taken a played frame, so parameter changes go through set(), which does both. Heights are read
 * back through the area's own axis, so an axis that disagrees with a curve fails too.
 */
#include "support/OpenUnit.h"
#include "units/band/Editor.h"

#include <gtest/gtest.h>

namespace kiv::band
{
namespace
{
struct BandEditor : testing::Test
{
    /** Plays past a frame, and has the display take it. */
    void set (const test::Values& values)
    {
        open.set (values);
        visualiser.poll();
    }

    /** What the gain axis reads at the height of a curve. */
    float readDecibels (const Trace& curve, float x)
    {
        // Heights grow downwards while the axis range runs upwards, hence 1 - y. x is cut to a
        // whole column and must lie within the curve.
        const auto y = curve[static_cast<size_t> (x)].upper / static_cast<float> (visualiser.getHeight() + 1);
        return area.getSecondYAxis().getRange().convertFrom0to1 (1.0f - y);
    }

    juce::Point<float> getThumb() { return area.getShownField().getFirst()->getThumbCentre(); }

    test::OpenUnit open { ids::type, { { ids::width[0], 0.8f }, { ids::gain[0], -12.0f } } };
    // Both references point into open.frame, so open has to be declared, and thus built, before
    // them.
    CursorArea& area = test::find<CursorArea> (open.frame);
    ResponseVisualiser& visualiser = test::find<ResponseVisualiser> (area);
};
} // namespace

TEST_F (BandEditor, TheCurvesReadOnTheAxesWhatIsHeard)
{
    // The band sits at pitch 81, so 81 + 12 reads as note 93, and -12 - 6 as -18 dB.
    set ({ { ids::transpose, 12.0f }, { ids::globalGain, -6.0f }, { ids::spread, 0.5f } });

    const auto x = getThumb().x;
    const auto note = area.getXAxis().getRange().convertFrom0to1 (x / static_cast<float> (visualiser.getWidth()));
    EXPECT_NEAR (note, 93.0f, 0.2f);

    ASSERT_EQ (visualiser.getBandCurves().size(), 1u);
    EXPECT_NEAR (readDecibels (visualiser.getBandCurves()[0].trace, x), -18.0f, 0.1f);
    EXPECT_NEAR (readDecibels (visualiser.getBandCurves()[0].trace, x + 30.0f), -126.0f, 0.1f);

    // A second band elsewhere takes the right channel, and leaves it the first band's spread.
    set ({ { ids::active[4], 1.0f }, { ids::pitch[4], 40.0f }, { ids::width[4], 0.8f } });
    EXPECT_NEAR (readDecibels (visualiser.getChannelCurves()[0], x), -18.0f, 0.1f);
    EXPECT_NEAR (readDecibels (visualiser.getChannelCurves()[1], x), -24.0f, 0.1f);
    EXPECT_EQ (visualiser.getBandCurves()[1].colour, area.getShownField()[4]->getSettings().colour);

    set ({ { ids::mix, 0.0f }, { ids::width[0], 1.0f }, { ids::gain[4], -95.0f } });
    EXPECT_TRUE (visualiser.getBandCurves().empty());
    EXPECT_NEAR (readDecibels (visualiser.getChannelCurves()[1], x), 0.0f, 0.1f);
}

TEST_F (BandEditor, TheDotFollowsTheChosenAxisAndTheModulation)
{
    const auto getDot = [&] { return visualiser.getBandCurves().at (0).dot; };

    set ({ { ids::transpose, -7.0f }, { ids::globalGain, 3.0f } });
    EXPECT_LT (getDot().getDistanceFrom (getThumb()), 1.5f);

    test::click (test::find<YAxisSelector> (area));
    ASSERT_TRUE (test::chooseMenuItem ("Gain"));
    ASSERT_TRUE (test::pumpUntil ([&] { return area.showsSecondField(); }));
    test::drag ({ area, getThumb() }, { area, 150.0f, 120.0f });
    // Changes no value, but plays a frame so that the dot takes up the drag.
    set ({});
    EXPECT_GT (open.get (ids::gain[0]), -12.0f);
    EXPECT_NEAR (open.get (ids::width[0]), 0.8f, 1e-4f);
    EXPECT_LT (getDot().getDistanceFrom (getThumb()), 1.5f);

    // Modulation moves the dot and leaves the thumb at the set pitch, so the two part.
    test::Rig::wire (open.rig.addSource ("KIVControl", { { "amp", 1.0f } }), open.unit, ids::pitch[0], 0.2f);
    open.rig.settle (1.0);
    EXPECT_TRUE (test::pumpUntil ([&] { return getDot().x > getThumb().x + 20.0f; }));
}

TEST_F (BandEditor, ANarrowBandAndTheSliderOverItCanBothBeGrabbed)
{
    set ({ { ids::width[0], 0.9f }, { ids::gain[0], 24.0f } });
    auto& slider = test::find<Transparent<Slider>> (area);
    ASSERT_TRUE (slider.getBounds().toFloat().contains (getThumb()));

    const test::Place halo (area, getThumb().translated (15.0f, 0.0f));
    test::drag (halo, halo.movedBy (30.0f, 0.0f));
    const auto transposition = open.get (ids::transpose);
    EXPECT_GT (transposition, 1.0f);
    EXPECT_NEAR (open.get (ids::pitch[0]), 81.0f, 1e-3f);

    // The thumb is asked for again, since the halo drag changed the transposition and the thumb
    // stands at the transposed pitch.
    const test::Place disc (area, getThumb());
    test::drag (disc, disc.movedBy (-100.0f, 100.0f));
    EXPECT_LT (open.get (ids::width[0]), 0.6f);
    EXPECT_EQ (open.get (ids::transpose), transposition);
}
} // namespace kiv::band
