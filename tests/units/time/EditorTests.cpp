/*
 * Opens the editor of the time unit with one active tap and compares what its displays draw with
 * the thumb of that tap. Tests set parameters, poll a display through getFresh and read its dots,
 * bars or bumps, without depending on when the display would update by itself. Values set through
 * the fixture stay in force for the rest of the test.
 */
#include "support/OpenUnit.h"
#include "units/time/Editor.h"

#include <gtest/gtest.h>

namespace kiv::time
{
namespace
{
struct DelayEditor : testing::Test
{
    template <typename Display>
    Display& getFresh()
    {
        auto& display = test::find<Display> (open.frame);
        display.poll();
        return display;
    }

    const auto& getDots() { return getFresh<FeedbackVisualizer>().getDots(); }
    const auto& getBars() { return getFresh<ImpulseResponseVisualizer>().getBars(); }
    const auto& getBumps() { return getFresh<FilterVisualizer>().getBumps(); }
    juce::Point<float> getThumb() { return area.getShownField().getFirst()->getThumbCentre(); }

    // Must stay the first member: the two references below are looked up in its frame while the
    // fixture is built.
    test::OpenUnit open { ids::type, { { ids::active[0], 1.0f }, { ids::delay[0], 0.4f }, { ids::feedback, 0.5f } } };
    CursorArea& area = test::find<CursorArea> (open.frame);
    WaveformArea& waveformArea = test::find<WaveformArea> (open.frame);
};
} // namespace

TEST_F (DelayEditor, TheDisplaysStayOnTheTapWhileTheAxesChange)
{
    open.set ({ { ids::delayScale, 2.0f },
                { ids::transportSpeed, 0.5f },
                { ids::globalGain, -6.0f },
                { ids::transposition, 12.0f } });

    // The axis shows real time, so its length grows with the delay scale and shrinks with the tape
    // speed: a factor of 2 / 0.5 = 4 on the 1.5 s it has with both at 1.
    EXPECT_NEAR (area.getXAxis().getRange().end, 6.0f, 0.01f);
    EXPECT_NEAR (test::find<GraduationComponent> (waveformArea).getRange().end, 6.0f, 0.01f);
    EXPECT_NEAR (area.getSecondYAxis().getRange().end, 150.0f, 0.01f);

    // The tap's 0.4 s become 1.6 s, so its repeats stand at 1.6, 3.2 and 4.8 s; a fourth at 6.4 s
    // lies past the end of the axis.
    ASSERT_EQ (getDots().size(), 3u);
    EXPECT_LT (getDots()[0].centre.getDistanceFrom (getThumb()), 1.0f);
    EXPECT_NEAR (getDots()[2].centre.x, 3.0f * getThumb().x, 2.0f);

    // Pixels count downwards and the axis upwards, hence the 1 minus. Two passes through a
    // feedback of 0.5 take 12.04 dB off the -6 dB of the first dot.
    const auto thirdHeight = 1.0f - getDots()[2].centre.y / static_cast<float> (area.getValueArea().getHeight());
    EXPECT_NEAR (area.getYAxis().getRange().convertFrom0to1 (thirdHeight), -18.04f, 0.05f);

    ASSERT_EQ (getBars().size(), 1u);
    EXPECT_NEAR (getBars()[0].area.getRight(), getThumb().x, 1.0f);
    EXPECT_TRUE (getBumps().empty());

    test::click (test::find<YAxisSelector> (area));
    ASSERT_TRUE (test::chooseMenuItem ("Cutoff"));
    open.set ({ { ids::filterResonance, 5.0f } });
    // Feedback lowers the level but not the cutoff, so on this axis the third dot is level with
    // the thumb.
    EXPECT_NEAR (getDots().at (2).centre.y, getThumb().y, 1.0f);
    EXPECT_NEAR (getBumps().at (0).area.getCentreY(), getThumb().y, 1.0f);

    const auto insideBump = getBumps().at (0).area.getCentre().roundToInt();
    // An alpha of 51 is a fifth of 255: the bump is translucent.
    EXPECT_NEAR (test::takePicture (getFresh<FilterVisualizer>()).getPixelAt (insideBump.x, insideBump.y).getAlpha(),
                 51, 3);

    test::moveMouse ({ area, 250.0f, 200.0f });
    EXPECT_EQ (test::find<GraduationValueIndicator> (waveformArea).getText(), "3 s");

    // Even while no audio runs.
    test::doubleClick ({ area, getThumb() });
    EXPECT_TRUE (getBars().empty());
    EXPECT_TRUE (getBumps().empty());
    EXPECT_EQ (test::findShown<FeedbackVisualizer> (area), nullptr);
}

TEST_F (DelayEditor, DrawsNothingOnAnAxisWithoutSpanAndComesBack)
{
    for (const auto& id : { ids::delayScale, ids::transportSpeed })
    {
        SCOPED_TRACE (id.toString());
        open.set ({ { id, 0.0f } });
        EXPECT_TRUE (getDots().empty());
        EXPECT_FALSE (area.getXAxis().isVisible());

        // The bars stand on the tape, which keeps its length while it stands still.
        EXPECT_EQ (getBars().empty(), id == ids::delayScale);
        test::takePicture (open.frame);

        open.set ({ { id, 1.0f } });
        EXPECT_EQ (getDots().size(), 3u);
        EXPECT_EQ (getBars().size(), 1u);
        EXPECT_TRUE (area.getXAxis().isVisible());
    }
}

TEST_F (DelayEditor, TheDotsEndAtTheEdgesOfTheField)
{
    // The values add up from case to case: the delay of 0.1 s set in the first still holds in the
    // third. A feedback of 0.1 puts the dots 20 dB apart, which gives six down to -100 dB; 1.5
    // raises each by 3.5 dB, and the fifth at 14 dB no longer fits.
    const std::pair<test::Values, size_t> cases[] {
        { { { ids::feedback, 0.0f }, { ids::delay[0], 0.1f } }, 1 },
        { { { ids::feedback, 0.1f } }, 6 },
        { { { ids::feedback, 1.5f } }, 4 },
        { { { ids::feedback, 1.0f }, { ids::delay[0], 0.001f } }, 511 },
        { { { ids::gain[0], -111.0f } }, 0 },
    };

    for (const auto& [values, numDots] : cases)
    {
        open.set (values);
        EXPECT_EQ (getDots().size(), numDots);
    }
}

TEST_F (DelayEditor, TheButtonSilencesTheTail)
{
    // A narrow band on the note rings for a long time by itself.
    open.set ({ { ids::cutoff[0], 57.0f }, { ids::filterResonance, 50.0f }, { ids::feedback, 1.0f } });
    open.rig.render (test::sine (220.0), 1.0);
    // Proves that the tail is loud before the click, without which the silence afterwards would
    // mean nothing.
    EXPECT_GT (test::peak (open.rig.render (test::silence(), 0.1)[0]), 0.1f);

    test::click (test::find<Button> (area, "Clear audio buffer"));
    open.settle();
    EXPECT_LT (test::peak (open.rig.render (test::silence(), 0.5)[0]), 1.0e-6f);
}
} // namespace kiv::time
