/*
 * Drives the editor of the oscillator bank with clicks, drags and menu choices and checks
 * parameters, cursors, glow, colours, undo steps and layout. The fixture opens a unit with its
 * first generator on and the mix fully wet. Changes reach the display by way of the message loop,
 * so most checks of what is shown wait until a condition holds instead of looking once. Checks of
 * parameter values read them directly.
 */
#include "support/OpenUnit.h"
#include "units/gen/Editor.h"

#include <gtest/gtest.h>

namespace kiv::gen
{
namespace
{
using test::find;

struct GenEditor : testing::Test, test::OpenUnit
{
    GenEditor() : OpenUnit (ids::type, { { ids::active[0], 1.0f }, { ids::mix, 1.0f } }) {}

    // The field is asked for on each call, so no reference to a field that is no longer shown is
    // kept.
    Cursor& getCursor (int index) { return *area.getShownField()[index]; }
    const auto& getGlow() { return find<LevelVisualizer> (area).getGlow(); }

    bool glowsAtItsCursor()
    {
        return test::pumpUntil (
            [this] { return getGlow() && getGlow()->centre.getDistanceFrom (getCursor (0).getThumbCentre()) < 1.0f; });
    }

    // This can use the frame because the OpenUnit base is built before the members.
    CursorArea& area = find<CursorArea> (frame);
};
} // namespace

TEST_F (GenEditor, ADraggedGeneratorSoundsAndGlowsAtItsCursor)
{
    auto& field = area.getShownField();
    // The axis spans nine octaves, so this drag raises the pitch by 12 semitones, from 69 to 81.
    // Pixel rounding accounts for the tolerance of 0.3.
    const auto octaveWidth = static_cast<float> (area.getValueArea().getWidth()) / 9.0f;
    const test::Place start (field, getCursor (0).getThumbCentre());
    test::drag (start, start.movedBy (octaveWidth, -40.0f));
    EXPECT_NEAR (get (ids::frequency[0]), 81.0f, 0.3f);
    EXPECT_GT (get (ids::spread[0]), 0.1f);

    // The drag may end up to 0.3 semitones off, which is about 15 Hz at this pitch. Over 0.2
    // seconds that would spoil a level taken at exactly 880 Hz, so the pitch is rounded first.
    test::click (find<QuantizeButton> (field));
    settle();
    EXPECT_GT (test::levelAt (rig.render (test::silence(), 0.2)[0], 880.0), 0.1f);
    EXPECT_TRUE (glowsAtItsCursor());

    // The axes move instead of the glow.
    set ({ { ids::ratio, 2.0f }, { ids::globalSpread, 0.25f } });
    EXPECT_NEAR (area.getXAxis().getRange().start, 36.0f, 0.01f);
    EXPECT_NEAR (area.getYAxis().getRange().start, -0.75f, 0.01f);
    EXPECT_TRUE (glowsAtItsCursor());

    // A ratio of 0 means 0 Hz, which has no place on an axis of pitch, so the glow must go.
    set ({ { ids::ratio, 0.0f } });
    EXPECT_TRUE (test::pumpUntil ([&] { return ! getGlow(); }));
}

TEST_F (GenEditor, AWireMovesTheGlowButNotTheCursor)
{
    const auto thumb = getCursor (0).getThumbCentre();
    // The control's half times the wire's amount of 0.5 moves the heard pitch by a quarter of the
    // axis. The parameter itself keeps its value, and with it the cursor its exact place.
    test::Rig::wire (rig.addSource ("KIVControl", { { "amp", 1.0f } }), unit, ids::frequency[0], 0.5f);
    rig.settle (1.0);

    // A control at its highest gives one half.
    const auto expectedX = thumb.x + 0.25f * static_cast<float> (area.getValueArea().getWidth());
    EXPECT_TRUE (test::pumpUntil ([&] { return getGlow() && std::abs (getGlow()->centre.x - expectedX) < 2.0f; }));
    EXPECT_EQ (getCursor (0).getThumbCentre(), thumb);
}

TEST_F (GenEditor, TheYAxisChoiceIsOneUndoStepAndAnUnknownOneShowsSpread)
{
    const auto shows = [this] (const juce::Identifier& id, const juce::String& text)
    {
        return test::pumpUntil (
            [&]
            {
                // The field is found anew on each try, as the choice of axis may change which one
                // is there.
                auto& field = find<Cursors> (area);
                return field.getFirst()->getYParameter().getIdentifier() == id
                       && find<YAxisSelector> (field).getText() == text;
            });
    };

    test::click (find<YAxisSelector> (area));
    // The menu opens by way of the message loop, so its items must be waited for. Without them the
    // rest of the test means nothing, hence the ASSERT.
    ASSERT_TRUE (test::pumpUntil ([] { return ! test::getMenuItems().isEmpty(); }));
    ASSERT_TRUE (test::chooseMenuItem ("Gain"));
    EXPECT_TRUE (shows (ids::gain[0], "Gain"));
    EXPECT_EQ (static_cast<int> (unit.getDocument().getProperty (ids::yAxis)), 2);
    EXPECT_TRUE (glowsAtItsCursor());

    rig.undoManager.undo();
    EXPECT_TRUE (shows (ids::spread[0], "Spread"));
    // The generator was switched on before the choice was made. If it were off now, the undo would
    // have taken back more than the axis.
    EXPECT_EQ (get (ids::active[0]), 1.0f);

    rig.undoManager.redo();
    EXPECT_TRUE (shows (ids::gain[0], "Gain"));

    // A stored value that matches no choice must fall back to spread and not leave the field
    // without a parameter.
    unit.getDocument().setProperty (ids::yAxis, "3");
    EXPECT_TRUE (shows (ids::spread[0], "Spread"));
}

TEST_F (GenEditor, ColoursFollowTheRankAndTheSpread)
{
    const ChannelInfos channels (2);
    const auto hasColour = [&] (int index, float spread, int rank, int count)
    {
        return test::pumpUntil (
            [&] { return getCursor (index).getSettings().colour == channels.getMixedColour (spread, rank, count); });
    };

    // The rank counts only generators that are on: number 7 is second of two here, and first of
    // one once number 0 is off. A global spread of 0 lets each generator's own spread decide the
    // colour.
    set ({ { ids::globalSpread, 0.0f }, { ids::active[7], 1.0f } });
    EXPECT_TRUE (hasColour (0, 0.0f, 0, 2));
    EXPECT_TRUE (hasColour (7, 0.0f, 1, 2));

    set ({ { ids::spread[7], 0.5f } });
    EXPECT_TRUE (hasColour (7, 0.5f, 1, 2));

    set ({ { ids::active[0], 0.0f } });
    EXPECT_TRUE (hasColour (7, 0.5f, 0, 1));
}

TEST_F (GenEditor, QuantizeRoundsEveryPitchInOneUndoStep)
{
    // The values lie on both sides of the rounding point: 60.4 goes down, and 60.5, exactly
    // halfway, goes up. Generators 1 and 15 are off and must be rounded all the same.
    set ({ { ids::frequency[0], 60.4f }, { ids::frequency[1], 60.5f }, { ids::frequency[15], 61.6f } });

    test::click (find<QuantizeButton> (area));
    EXPECT_NEAR (get (ids::frequency[0]), 60.0f, 1e-4f);
    EXPECT_NEAR (get (ids::frequency[1]), 61.0f, 1e-4f);
    EXPECT_NEAR (get (ids::frequency[15]), 62.0f, 1e-4f);
    EXPECT_EQ (rig.undoManager.getUndoDescription(), "quantize all pitches");

    // With nothing left to round, this adds no step.
    test::click (find<QuantizeButton> (area));
    rig.undoManager.undo();
    EXPECT_NEAR (get (ids::frequency[0]), 60.4f, 1e-4f);
    EXPECT_NEAR (get (ids::frequency[15]), 61.6f, 1e-4f);
}

TEST_F (GenEditor, TheWaveshapeFollowsTheShapesGains)
{
    auto& visualiser = find<WaveshapeVisualiser> (frame);
    // Scans from the top row down, so the first pixel that is clearly drawn marks the crest. The
    // result is its height above the middle as a share of the picture: row 10 of 100 gives 0.4.
    // Pixels with an alpha of 100 or less are passed over as blur.
    const auto measureSwing = [&]
    {
        const auto picture = test::takePicture (visualiser);

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (picture.getPixelAt (x, y).getAlpha() > 100)
                    return 0.5f - static_cast<float> (y) / static_cast<float> (picture.getHeight());

        // No crest can give -1, so an empty picture fails the checks that follow.
        return -1.0f;
    };

    const auto fullSwing = measureSwing();
    EXPECT_GT (fullSwing, 0.1f);

    // -6 dB is a factor of 0.501, so the swing halves. The global gain is lowered at the same time
    // to show that it has no part in the picture.
    set ({ { ids::shapeGain[Waveshape::sine], -6.0f }, { ids::globalGain, -40.0f } });
    EXPECT_NEAR (measureSwing(), fullSwing / 2.0f, 0.01f);

    // A silent shape leaves a flat line in the middle, at 0, not an empty picture.
    set ({ { ids::shapeGain[Waveshape::sine], -120.0f } });
    EXPECT_NEAR (measureSwing(), 0.0f, 0.01f);
}

TEST_F (GenEditor, LeavesOutItsLesserPartsAsItShrinks)
{
    const auto hasRoomAt = [this] (juce::Component& part, int width, int height)
    {
        // setSize lays the children out before it returns, so the bounds can be read at once. A
        // part that is left out has empty bounds.
        frame.setSize (width, height);
        return ! part.getBounds().isEmpty();
    };

    // Each part is tried at the least height that has room for it and at one pixel less, which
    // pins the limit exactly.
    for (const auto& [part, leastHeight] : { std::pair<juce::Component*, int> (&find<WaveshapeVisualiser> (frame), 351),
                                             { &find<WithLabel<Slider>> (frame, "Mix"), 301 },
                                             { &find<QuantizeButton> (area), 251 } })
    {
        EXPECT_TRUE (hasRoomAt (*part, 400, leastHeight));
        EXPECT_FALSE (hasRoomAt (*part, 400, leastHeight - 1));
    }

    EXPECT_TRUE (hasRoomAt (find<YAxisSelector> (area), 328, 400));
    EXPECT_FALSE (hasRoomAt (find<YAxisSelector> (area), 327, 400));
}
} // namespace kiv::gen
