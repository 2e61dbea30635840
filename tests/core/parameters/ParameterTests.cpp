/*
 * Checks how a parameter moves from one value to another and what the rest of the program is told
 * about it. Edits, recalls, randomisation, elastic drags, MIDI and host moves each set a target;
 * running blocks then carries the parameter or its reader there. The tests compare values on the
 * way and at the end, and check that each user action is one undo step while MIDI moves leave the
 * history alone. They also convert values to text and back.
 */
#include "core/mapping/AutomationParameter.h"
#include "core/mapping/MidiControl.h"
#include "support/AllocationGuard.h"
#include "support/BarePatch.h"

#include <gtest/gtest.h>

namespace kiv
{
struct Parameter : testing::Test
{
    // Rises with each started ramp and falls with each finished one, so running is 0 only if the
    // two calls are balanced.
    struct RampCounter : FloatParameter::RampListener
    {
        void parameterValueSet() override { ++valuesSet; }
        void rampStarted() override { ++running; }
        void rampFinished() override { --running; }

        int valuesSet = 0, running = 0;
    };

    // The number of blocks in one second, so a block lasts about 1.33 ms.
    static constexpr int second = 750;

    RampCounter ramps;
    test::BarePatch patch;
    FloatParameter& mix = patch["mix"];
    juce::UndoManager& undo = patch.globals.undoManager;
};

TEST_F (Parameter, TypingTheShownTextGivesTheValueBack)
{
    patch.edit (patch["ratio"], 2.0f);
    patch.edit (patch["shift"], 7.0f);

    for (const auto* parameter : patch.document.getParameters())
    {
        for (const auto position : { 0.0f, 0.2f, 0.37f, 0.5f, 0.83f, 1.0f })
        {
            // Going to the real value and back first moves the position to one the parameter can
            // hold, so that only the text conversion is measured.
            const auto legal = parameter->convertTo0to1 (parameter->toReal (position));
            const auto text = parameter->getText (legal, 100);
            EXPECT_NEAR (parameter->getValueForText (text), legal, 0.004f) << parameter->paramID << ": " << text;
        }

        // Text that cannot be read yields the current value, so a typing error changes nothing.
        EXPECT_EQ (parameter->getValueForText ("nonsense"), parameter->getValue()) << parameter->paramID;
    }
}

TEST_F (Parameter, TextsShowTheEffectiveValue)
{
    const auto shown = [&] (const char* id) { return patch[id].getCurrentValueAsText().toStdString(); };

    patch.edit (patch["ratio"], 2.0f);
    patch.edit (patch["shift"], 9.0f);
    patch.edit (patch["gain"], -12.0f);
    EXPECT_EQ (shown ("gain"), "-12 dB");
    EXPECT_EQ (shown ("rate"), "0.25 Hz (4 s)");
    EXPECT_EQ (shown ("cutoff"), "440 Hz (A4)");
    EXPECT_EQ (shown ("note"), "880 Hz (A5)");
    EXPECT_EQ (shown ("delay"), "500 ms");
    // An interval is the logarithm of the ratio: 12 * log2 (2) = 12 semitones. A ratio of 0
    // therefore shows as minus infinity below.
    EXPECT_EQ (shown ("interval"), "12 st");

    patch.edit (patch["ratio"], 0.0f);
    EXPECT_EQ (shown ("note"), "0 Hz");
    EXPECT_EQ (shown ("interval"), "-∞");
    // Even at a ratio of 0, typing a time has to give a finite value.
    EXPECT_EQ (patch["delay"].textToValue ("1 s"), 0.25f);
}

TEST_F (Parameter, TheSoundGlidesToAnEditAndArrivesExactly)
{
    ModulatedParameter::Reader reader (patch.document, "mix");
    // A value above the range is limited to 1, and the NaN after it is ignored, so the glide still
    // heads for 1.
    mix.setValueNotifyingHost (7.0f);
    mix.setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());

    const auto readings = patch.record (reader, 200);
    // Each of two smoothing stages covers 1 / 8.5 of its remaining way per block, since 10 ms are
    // 7.5 blocks and 1 / (7.5 + 1) = 1 / 8.5. The first block thus covers 1 / 72.25 of the way.
    EXPECT_NEAR (readings[0], 0.5f + 0.5f / (8.5f * 8.5f), 1.0e-6f);
    EXPECT_TRUE (std::is_sorted (readings.begin(), readings.end()));
    // The glide has to end on the target itself, not just close to it.
    EXPECT_EQ (readings.back(), 1.0f);

    mix.reset();
    // A reset jumps: the very next reading is the default, with no glide.
    EXPECT_EQ (patch.record (reader, 1)[0], 0.5f);
}

TEST_F (Parameter, ARecallFollowsASmoothstepUntilAnEditInterruptsIt)
{
    mix.setRampListener (&ramps);

    {
        const test::AllocationGuard guard;
        // The second argument is the share of the ramp covered per block, so this one takes 100
        // blocks.
        mix.recall (1.0f, 0.01f);
        patch.run (25);
    }

    // A quarter of the way in time, the smoothstep gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the
    // distance from 0.5 to 1.
    EXPECT_NEAR (mix.getValue(), 0.5f + 0.5f * 0.15625f, 1.0e-5f);
    EXPECT_EQ (ramps.running, 1);

    patch.edit (mix, 0.2f);
    patch.edit (mix, 0.1f);
    patch.run (100);
    EXPECT_EQ (mix.getValue(), 0.1f);
    EXPECT_EQ (ramps.running, 0);
    // Two edits make one report here, although the first of them interrupts a ramp.
    EXPECT_EQ (ramps.valuesSet, 1);

    // Recalling the place where a ramp has only just started must stop that ramp.
    mix.recall (1.0f, 0.01f);
    // An infinite rate arrives at once. The target equals the present value, yet the call may not
    // be skipped as having nothing to do.
    mix.recall (0.1f, std::numeric_limits<float>::infinity());
    patch.run (100);
    EXPECT_EQ (mix.getValue(), 0.1f);
    EXPECT_EQ (ramps.running, 0);
}

TEST_F (Parameter, AVoiceFadesInAndOutOnTheSpot)
{
    const auto recall = [&] (float active, float pitch)
    {
        patch["active"].recall (active, 0.01f);
        patch["gain"].recall (0.0f, 0.01f);
        patch["pitch"].recall (pitch, 0.01f);
    };

    recall (1.0f, 96.0f);
    patch.run();
    // A voice coming on is active from the first block, fades up from silence and takes its new
    // pitch without a glide.
    EXPECT_TRUE (patch["active"].isOn());
    EXPECT_LT (patch["gain"].getSmoothedValue(), 0.001f);
    EXPECT_EQ (patch["pitch"].getSmoothedValue(), patch["pitch"].convertTo0to1 (96.0f));

    patch.run (second);
    EXPECT_EQ (patch["gain"].getRealValue(), 0.0f);

    recall (0.0f, 36.0f);
    // Going off takes 100 blocks at this rate. The voice has to stay active until its gain has
    // faded, hence on after 98 blocks and off after 101.
    patch.run (98);
    EXPECT_TRUE (patch["active"].isOn());

    patch.run (3);
    EXPECT_FALSE (patch["active"].isOn());
    EXPECT_EQ (patch["gain"].getRealValue(), -120.0f);
    // The pitch of 36 recalled along with the switch-off is not taken over, so the fading voice
    // stays at 96.
    EXPECT_NEAR (patch["pitch"].getRealValue(), 96.0f, 0.001f);
}

TEST_F (Parameter, ARandomisationAndItsRampAreOneUndoStep)
{
    for (int round = 0; round < 20; ++round)
    {
        const auto before = mix.getValue();
        undo.beginNewTransaction();
        mix.randomizeAsEdit();
        // The ramp has to be over before its end value is read, or the redo below would be
        // compared with a value on the way.
        patch.run (second + 1);

        const auto after = mix.getValue();
        EXPECT_NE (after, before);
        EXPECT_LE (std::abs (after - before), 0.25f);

        undo.undo();
        EXPECT_EQ (mix.getValue(), before);
        undo.redo();
        EXPECT_EQ (mix.getValue(), after);
    }

    const auto before = mix.getValue();
    undo.beginNewTransaction();
    mix.randomizeAsEdit();
    // Undoing before any block has run must also stop the ramp, or the following second would
    // carry the value away again.
    undo.undo();
    patch.run (second);
    EXPECT_EQ (mix.getValue(), before);
}

TEST_F (Parameter, AnElasticDragAndItsGlideAreOneUndoStep)
{
    undo.beginNewTransaction();
    mix.beginChangeGesture();
    mix.setElasticTarget (1.2f);
    patch.run (second / 2);
    // The gesture ends before the elastic movement is stopped, and both still have to share one
    // undo step.
    mix.endChangeGesture();
    mix.stopElastic();
    patch.run (second);

    // The target lies beyond the range and is approached exponentially with a time constant of one
    // second. Half a second covers part of the 0.7 from 0.5 to 1.2 and ends near 0.775; nothing
    // moves after the stop.
    EXPECT_NEAR (mix.getValue(), 1.2f - 0.7f * std::exp (-0.5f), 0.001f);

    undo.undo();
    EXPECT_EQ (mix.getValue(), 0.5f);
    EXPECT_FALSE (undo.canUndo());
}

TEST_F (Parameter, MidiGlidesWithoutEchoAndLeavesTheHistoryAlone)
{
    // Leaves one step to redo. A new undoable action would clear it, so it shows later whether
    // MIDI touched the history.
    patch.edit (patch["gain"], -6.0f);
    undo.undo();

    CCMidiControl control (1, 7);
    control.connect (mix);
    // Connecting queues the present value for the controller.
    EXPECT_EQ (control.takePendingValue(), 0.5f);

    control.drive (1.0f);
    patch.run();
    EXPECT_LT (mix.getValue(), 0.6f);

    patch.run (second);
    // Nothing is queued in return for the controller's own move, which would otherwise come back
    // to it as an echo.
    EXPECT_FALSE (control.takePendingValue());
    EXPECT_EQ (patch.document.getState().getChildWithProperty ("id", "mix")["value"], juce::var (1.0));
    EXPECT_FALSE (undo.canUndo());
    EXPECT_TRUE (undo.canRedo());

    // Lets the hold run out, after which an edit from elsewhere is queued for the controller
    // again.
    control.countDown (MappingTarget::holdUnits);
    patch.edit (mix, 0.25f);
    EXPECT_EQ (control.takePendingValue(), 0.25f);
    control.disconnect();
}

TEST_F (Parameter, MidiAndTheHostGlideThroughTheTwoSmoothingStagesAlone)
{
    ModulatedParameter::Reader reader (patch.document, "mix");
    CCMidiControl control (1, 7);
    AutomationParameter slot (1);

    const std::pair<MappingTarget*, std::function<void()>> moves[] {
        { &control, [&] { control.drive (1.0f); } },
        { &slot,
          [&]
          {
              slot.setValue (1.0f);
              slot.takeHostMove();
          } },
    };

    for (const auto& [target, move] : moves)
    {
        mix.reset();
        // Reads once after the reset, so each pass starts with the reader at 0.5.
        patch.record (reader, 1);
        target->connect (mix);
        move();

        // Two one-pole stages of 10 ms reach 90 % of the way in 31 blocks, about 41 ms.
        const auto heard = patch.record (reader, 60);
        const auto ninetyPercent = std::find_if (heard.begin(), heard.end(), [] (float v) { return v >= 0.95f; });
        // 90 % of the way from 0.5 to 1 is 0.95, and index 30 is the 31st block. A further
        // smoothing stage would arrive later.
        EXPECT_EQ (ninetyPercent - heard.begin(), 30) << (target == &control ? "midi" : "host");
        EXPECT_TRUE (std::is_sorted (heard.begin(), heard.end()));
        EXPECT_EQ (mix.getValue(), heard.back());

        target->disconnect();
    }
}
} // namespace kiv
