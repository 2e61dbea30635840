/*
 * Works the pitch shifter's editor with real audio behind it and checks the echoes, the waveform,
 * the quantize button and the freeze. The fixture opens a fully wet unit and takes the cursor area
 * and its field from the open frame. Tests set parameters or click into the field, render sound
 * where buffers must be filled, and then compare what is drawn or heard with the parameters.
 */
#include "support/OpenUnit.h"
#include "units/pitch/Editor.h"

#include <gtest/gtest.h>

namespace kiv::pitch
{
namespace
{
struct PitchEditor : testing::Test
{
    const std::vector<FeedbackVisualizer::Echo>& getEchoes()
    {
        auto& visualizer = test::find<FeedbackVisualizer> (area);
        // Polls at once instead of waiting for the display's next turn, so the echoes match the
        // parameters of this moment. The list belongs to the visualizer and may change with the
        // next call.
        visualizer.poll();
        return visualizer.getEchoes();
    }

    /** Of the wet signal, a moment after the input has stopped. */
    float getTailPeak()
    {
        open.rig.settle (0.5);
        return test::peak (open.rig.render (test::silence(), 0.1)[0]);
    }

    // The order matters: the area is found in the open frame, and the field in the area.
    test::OpenUnit open { ids::type, { { ids::mix, 1.0f } } };
    CursorArea& area = test::find<CursorArea> (open.frame);
    Cursors& field = area.getShownField();
};
} // namespace

TEST_F (PitchEditor, TheEchoesStepOnByTheDelayAndTheInterval)
{
    // With a ratio of 1 the axis ends at 5 seconds, so echoes 0.9 apart fit five times; a ratio of
    // 2 stretches both and keeps the five. Steps of 10 semitones leave the pitch axis at the third
    // echo, at 30. At a feedback of 0.5 the eleventh has been halved ten times, to about -60 dB.
    const struct
    {
        float feedback, pitch, rate, delay, ratio;
        size_t numEchoes;
    } cases[] { { 0.0f, 0.0f, 1.0f, 0.9f, 1.0f, 1 },    { 1.0f, 0.0f, 1.0f, 0.9f, 1.0f, 5 },
                { 1.0f, 0.0f, 1.0f, 0.9f, 2.0f, 5 },    { 1.0f, 10.0f, 1.0f, 0.9f, 1.0f, 2 },
                { 1.0f, 0.0f, 0.0f, 0.9f, 1.0f, 1 },    { 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0 },
                { 1.0f, 0.0f, 1.0f, 0.9f, 0.0f, 0 },    { 0.5f, 0.0f, 1.0f, 0.1f, 1.0f, 11 },
                { 1.0f, 0.0f, 1.0f, 0.025f, 1.0f, 135 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        open.set ({ { ids::active[0], 1.0f },
                    { ids::window, 0.004f },
                    { ids::feedback, c.feedback },
                    { ids::pitch[0], c.pitch },
                    { ids::rate, c.rate },
                    { ids::delay[0], c.delay },
                    { ids::delayRatio, c.ratio } });

        ASSERT_EQ (getEchoes().size(), c.numEchoes);

        if (c.numEchoes > 0)
        {
            // Checked only where there is an echo; reading the first of an empty list would be
            // undefined.
            EXPECT_LT (getEchoes()[0].centre.getDistanceFrom (field[0]->getThumbCentre()), 2.0f);
        }
    }

    // Even while no audio runs.
    test::Rig::set (open.unit, ids::active[0], 0.0f);
    EXPECT_TRUE (getEchoes().empty());
}

TEST_F (PitchEditor, ANewShiftersWaveformLiesOnItsCursorAndHasItsScale)
{
    EXPECT_EQ (test::findShown<ShifterWaveform> (area), nullptr);
    test::pumpFor (std::chrono::milliseconds (50));

    test::click ({ field, 200.0f, 150.0f });
    auto& waveform = test::find<ShifterWaveform> (area);
    open.rig.render (test::sine (220.0), 0.3);
    // The range is 4 divided by the gain. At -6.02 dB, which is one half, it becomes 8, so the
    // wave is drawn at half its height.
    EXPECT_TRUE (test::pumpUntil ([&] { return std::abs (waveform.getVerticalRange() - 4.0f) < 0.01f; }));

    test::drag ({ field, 200.0f, 150.0f }, { field, 250.0f, 300.0f });
    EXPECT_NEAR (waveform.getBounds().getCentreY(), 300, 1);
    // The drag moves the waveform up and down only: its left edge stays at the start of the axis,
    // not at the cursor.
    EXPECT_EQ (waveform.getX(), area.getXAxis().getX());

    open.set ({ { ids::delayRatio, 0.5f }, { ids::globalGain, -6.02f } });
    EXPECT_FLOAT_EQ (waveform.getDuration(), 2.5f);
    EXPECT_FLOAT_EQ (area.getXAxis().getRange().end, 2.5f);
    EXPECT_TRUE (test::pumpUntil ([&] { return std::abs (waveform.getVerticalRange() - 8.0f) < 0.01f; }));
}

TEST_F (PitchEditor, QuantizesTheIntervalThatIsHeard)
{
    // A rate of 1.5 adds 7.02 semitones, whichever way the grains run.
    open.set ({ { ids::rate, -1.5f }, { ids::pitch[2], 3.4f } });
    EXPECT_NEAR (area.getYAxis().getRange().end, 31.02f, 0.01f);

    test::click (test::find<Button> (field, "Quantize all pitches to the closest semitone"));
    // 12 * log2 (1.5) = 7.02, so 3.4 is heard as 10.42. That rounds to 10, and the parameter
    // becomes 10 - 7.02 = 2.98. Rounding the parameter by itself would give 3.
    EXPECT_NEAR (open.get (ids::pitch[2]), 2.98f, 0.002f);

    open.rig.undoManager.undo();
    EXPECT_NEAR (open.get (ids::pitch[2]), 3.4f, 0.002f);
}

TEST_F (PitchEditor, TheSpaceBarFreezesAndTheButtonClears)
{
    test::click ({ field, 150.0f, 200.0f });
    open.rig.render (test::sine (220.0), 1.0);

    // The wrapper type is a global of JUCE. The setter puts the old value back at the end of the
    // test, so later tests do not run as a standalone program.
    const juce::ScopedValueSetter standalone (juce::PluginHostType::jucePlugInClientCurrentWrapperType,
                                              juce::AudioProcessor::wrapperType_Standalone);
    // With shift the key must be left unhandled. The tone was rendered beforehand, as freezing
    // empty buffers would leave no tail to measure.
    EXPECT_FALSE (test::pressKey (juce::KeyPress::spaceKey, test::shift));
    EXPECT_TRUE (test::pressKey (juce::KeyPress::spaceKey));
    EXPECT_GT (getTailPeak(), 0.1f);
    EXPECT_TRUE (test::pumpUntil ([&] { return field[0]->getSatelliteButton()->getExternalState(); }));

    test::click (test::find<Button> (field, "Clear all buffers: click to silence all pitch shifter buffers"));
    EXPECT_LT (getTailPeak(), 1e-5f);
    // Clearing empties the buffers but leaves the freeze on, so the silence above does not come
    // from a released freeze.
    EXPECT_EQ (open.get (ids::globalFreeze), 1.0f);
}
} // namespace kiv::pitch
