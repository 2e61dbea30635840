/*
 * Plays known signals through a pitch unit in a rig and compares what comes out with figures
 * worked out by hand. Most tests set parameters, let the ramps and the first grain settle, render,
 * and then look at pitch, level, sums around an echo or the largest step between samples. Later
 * tests follow state across renders: what freezing, switching off, bypass and clearing do to the
 * recording. The last one watches and clears the unit while an audio thread plays it.
 */
#include "core/Random.h"
#include "engine/UnitIdentifiers.h"
#include "support/Rig.h"
#include "units/pitch/Processor.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kiv::pitch
{
namespace
{
using namespace test;

constexpr float amplitude = 0.25f;
const float root2 = std::sqrt (2.0f);

/** The area of an impulse that interpolation and feedback have smeared. */
float sumAround (const Samples& samples, int index)
{
    // Takes the 16 samples from index - 8 to index + 7, so index must lie at least 8 from either
    // end.
    return std::accumulate (samples.begin() + index - 8, samples.begin() + index + 8, 0.0f);
}

struct PitchProcessor : testing::Test
{
    static common::UnitProcessorWrapper& addUnitTo (Rig& rig)
    {
        // The seed is set before the unit is made, so that random grain starts repeat from test to
        // test.
        seedRandom (1);
        return rig.addUnit (ids::type, { { ids::mix, 1.0f }, { ids::active[0], 1.0f } });
    }

    /** Waits for the first grain, which starts at a random time, and for the ramps. */
    void start (const Values& values)
    {
        Rig::set (unit, values);
        rig.settle (0.5);
    }

    Processor& getProcessor() { return Rig::getProcessor<Processor> (unit); }
    PitchShifter& getShifter() { return getProcessor().shifters[0]; }

    // The rig must be declared before the unit, whose initializer uses it.
    Rig rig;
    common::UnitProcessorWrapper& unit = addUnitTo (rig);
};

TEST_F (PitchProcessor, UnshiftedItIsAPlainDelayTwoSamplesLonger)
{
    start ({ { ids::detection, 0 },
             { ids::delay[0], 1.25f },
             { ids::delayRatio, 0.125f },
             { ids::gain[0], -9 },
             { ids::globalGain, 3 } });
    // The delay is 1.25 * 0.125 = 0.15625 s, or 7500 samples at 48 kHz. The gains add up to -6 dB,
    // the factor 0.5012 below.
    constexpr size_t delay = 7500 + 2;

    const auto input = generate (noise (amplitude), 16384);
    const auto output = rig.render ({ input, input })[1];

    for (size_t i = 0; i + delay < input.size(); ++i)
        ASSERT_NEAR (output[i + delay], 0.5012f * input[i], 2.0e-4f) << i;

    // Together -115 dB, which has to end as an exact zero and not as a very small factor.
    Rig::set (unit, { { ids::gain[0], -60 }, { ids::globalGain, -55 } });
    rig.settle();
    EXPECT_EQ (getShifter().outputGain, 0.0f);
}

TEST_F (PitchProcessor, WithDetectionAToneComesOutCleanAtTheShiftedPitch)
{
    const struct
    {
        float semitones, rate;
        // The expected pitch is 440 * 2^(semitones / 12) * rate: for -5 semitones at rate 2, 440 *
        // 0.7492 * 2 = 659.26 Hz.
        double hertz;
    } cases[] { { 12, 1, 880 }, { -12, 1, 220 }, { 7, 1, 659.26 }, { -5, 2, 659.26 }, { 24, 4, 7040 } };

    for (const auto& [semitones, rate, hertz] : cases)
    {
        Rig::set (unit, { { ids::pitch[0], semitones }, { ids::rate, rate }, { ids::delay[0], 0.05f } });
        const auto output = rig.render (sine (440.0, amplitude), 1.5)[0];
        const auto steady = SampleSpan (output).last (16384);

        const auto found = dominantFrequency (steady);
        EXPECT_NEAR (found, hertz, 1.5) << semitones;
        EXPECT_NEAR (levelAt (steady, found), amplitude, 0.02f * amplitude) << semitones;
    }
}

TEST_F (PitchProcessor, WithoutDetectionGrainsMayCancel)
{
    // An octave up, each grain starts 1200 samples of the input away from the last: 10.5 cycles of this tone.
    Rig::set (unit, { { ids::pitch[0], 12 }, { ids::detection, 0 } });
    const auto output = rig.render (sine (420.0, amplitude), 1.0)[0];

    EXPECT_LT (levelAt (SampleSpan (output).last (16384), 840.0), 0.02f * amplitude);
    // Overlapping grains half a cycle apart subtract, and their windows w and 1 - w leave a cosine
    // as envelope. The tone's energy moves from 840 Hz to either side of it, and its rms falls
    // from amplitude / sqrt (2) to amplitude / 2.
    EXPECT_NEAR (rms (SampleSpan (output).last (12000)), amplitude / 2, 0.005f);
}

TEST_F (PitchProcessor, ANegativeRatePlaysEachGrainBackwards)
{
    start ({ { ids::rate, -1 }, { ids::detection, 0 } });

    Samples input (12800);
    // The loud click comes first and one of half its size and opposite sign follows 10 samples
    // later. Played backwards, the smaller one has to come out 10 samples before the peak.
    input[1000] = 2 * amplitude;
    input[1010] = -amplitude;
    const auto output = rig.render ({ input, input })[0];
    const auto loudest = static_cast<size_t> (peakIndex (output));

    EXPECT_GT (output[loudest], 0.9f * amplitude);
    EXPECT_NEAR (output[loudest - 10], -0.5f * output[loudest], 0.01f);
}

TEST_F (PitchProcessor, EchoesAlternateInSignComeBeforeTheGainAndRotate)
{
    start ({ { ids::detection, 0 }, { ids::delay[0], 0.1f }, { ids::feedback, 0.5f }, { ids::gain[0], -6.0206f } });

    const auto click = generate (impulse (amplitude), 19200);
    // The right input is silent, so sound in the right output can only have crossed over from the
    // left.
    const Audio input { click, Samples (click.size()) };

    // Each round takes a block longer than the delay, since feedback is recorded with the next block.
    const auto echo = [] (const Samples& samples, int round)
    { return sumAround (samples, 4802 + round * (4802 + blockSize)) / amplitude; };

    auto output = rig.render (input);
    // The gain is a factor of 0.5 and the feedback turns the sign: 0.5, then 0.5 * -0.5 = -0.25,
    // then 0.125. Were the feedback taken after the gain, the second echo would be -0.125.
    EXPECT_NEAR (echo (output[0], 0), 0.5f, 0.002f);
    EXPECT_NEAR (echo (output[0], 1), -0.25f, 0.002f);
    EXPECT_NEAR (echo (output[0], 2), 0.125f, 0.002f);
    EXPECT_EQ (peak (output[1]), 0.0f);

    // Clearing comes before start, whose half second of settling gives it time to finish, so no
    // old echo reaches the second run.
    getProcessor().clearAllBuffers();
    start ({ { ids::rotate, 1 } });
    output = rig.render (input);
    // With rotation a round trip changes the channel, so the second echo is on the right and the
    // third is back on the left.
    EXPECT_NEAR (echo (output[0], 1), 0.0f, 0.002f);
    EXPECT_NEAR (echo (output[1], 1), -0.25f, 0.002f);
    EXPECT_NEAR (echo (output[0], 2), 0.125f, 0.002f);
}

TEST_F (PitchProcessor, ShiftersAreDealtToTheChannelsByRank)
{
    start ({ { ids::detection, 0 },
             { ids::spread, 0 },
             { ids::delay[0], 0.01f },
             { ids::active[4], 1 },
             { ids::delay[4], 0.02f } });

    const auto expectWeights = [this] (float own, float other)
    {
        const auto output = rig.render (impulse (amplitude), 0.05);
        EXPECT_NEAR (sumAround (output[0], 482) / amplitude, own, 0.003f);
        EXPECT_NEAR (sumAround (output[1], 482) / amplitude, other, 0.003f);
        EXPECT_NEAR (sumAround (output[0], 962) / amplitude, other, 0.003f);
        EXPECT_NEAR (sumAround (output[1], 962) / amplitude, own, 0.003f);
    };

    expectWeights (root2, 0.0f);
    start ({ { ids::spread, 0.5f } });
    // The spread keeps the power: 1.372² + 0.343² is 2, the same as root2² + 0².
    expectWeights (1.372f, 0.343f);
}

TEST_F (PitchProcessor, FreezeHoldsTheSoundAndThawingDoesNotClick)
{
    auto announcements = 0;
    Notifier::ListenerBase listener;
    listener.onChange = [&] { ++announcements; };
    listener.listenTo (getShifter().frozenNotifier, false);

    auto tone = sine (440.0, amplitude);
    Rig::set (unit, ids::delay[0], 0.1f);
    rig.render (tone, 0.6);

    Rig::set (unit, ids::freeze[0], 1.0f);
    const auto freezing = rig.render (tone, 0.1)[0];
    // The input changes to 1000 Hz while frozen, so a dominant 440 Hz shows that the output still
    // comes from the held recording.
    const auto held = rig.render (sine (1000.0, amplitude), 1.0)[0];
    listener.poll();

    EXPECT_TRUE (getShifter().frozen);
    EXPECT_EQ (announcements, 1);
    EXPECT_NEAR (dominantFrequency (held), 440.0, 1.0);
    EXPECT_NEAR (rms (held), amplitude / root2, 0.005f);

    // The global switch inverts the shifter's own.
    Rig::set (unit, ids::globalFreeze, 1.0f);
    const auto thawing = rig.render (constant (-amplitude), 0.5)[0];

    EXPECT_FALSE (getShifter().frozen);
    EXPECT_NEAR (thawing.back(), -amplitude, 0.001f);

    // A 440 Hz sine moves by at most 2 * pi * 440 / 48000 = 0.058 of its amplitude per sample. The
    // limit lies just above that, so a small jump already fails.
    for (const auto& samples : { freezing, thawing })
        EXPECT_LT (largestStep (samples), 0.065f * amplitude);
}

TEST_F (PitchProcessor, SwitchedOffItFinishesItsGrainAndKeepsItsRecording)
{
    Rig::set (unit, { { ids::delay[0], 0.3f }, { ids::window, 0.2f } });
    auto tone = sine (440.0, amplitude);
    rig.render (tone, 1.0);

    Rig::set (unit, ids::active[0], 0.0f);
    const auto ending = rig.render (tone, 0.3)[0];

    // The window of 0.2 s is 9600 samples, so the last grain is still loud after 2400 and has to
    // be gone by 9700.
    EXPECT_GT (peak (SampleSpan (ending).subspan (2400, 240)), 0.4f * amplitude);
    EXPECT_LT (largestStep (ending), 0.065f * amplitude);
    EXPECT_EQ (peak (SampleSpan (ending).subspan (9700)), 0.0f);
    EXPECT_FALSE (getShifter().readers.pitch.isActive());

    Rig::set (unit, ids::active[0], 1.0f);
    // The input is silent and 0.2 s is shorter than the delay of 0.3 s, so what is heard was
    // recorded before the unit was switched on again.
    EXPECT_GT (peak (rig.render (silence(), 0.2)[0]), 0.9f * amplitude);
}

TEST_F (PitchProcessor, LeavingBypassStartsANewGrainOnTheOldRecording)
{
    Rig::set (unit, { { ids::delay[0], 1.0f }, { ids::window, 0.4f }, { ids::detection, 0 } });
    rig.render (constant (amplitude), 1.5);
    Rig::set (unit, common::unitIds::bypass, 1.0f);
    rig.settle();

    Rig::set (unit, common::unitIds::bypass, 0.0f);
    const auto output = rig.render (silence(), 0.3)[0];

    // The grain is 0.4 s or 19200 samples long. A quarter into it the window is 0.5; at 12000 a
    // second grain has joined, and the two windows add up to one. The delay of 1 s keeps the new
    // silence out of reach.
    EXPECT_NEAR (output[4800], 0.5f * amplitude, 0.002f);
    EXPECT_NEAR (output[12000], amplitude, 0.002f);
}

TEST_F (PitchProcessor, ClearErasesRingsAndScopesInSilentSlicesThenRecordsAgain)
{
    // The second shifter is cleared while it rests; the long delay reaches the far end of the rings.
    Rig::set (unit, { { ids::feedback, 0.9f },
                      { ids::delay[0], 0.05f },
                      { ids::active[1], 1 },
                      { ids::delay[1], 5 },
                      { ids::delayRatio, 2 } });
    rig.render (noise (0.05f), 10.5);
    Rig::set (unit, ids::active[1], 0.0f);
    rig.settle();

    const auto scopeIsSilent = [this]
    {
        const ScopesProcessor::Reader reader (getShifter().scope);
        return reader.getView (0, 11).getEntry (5) == MinMax();
    };

    ASSERT_FALSE (scopeIsSilent());
    getProcessor().clearAllBuffers();
    // The clear does not cut the sound off at once: part of the old sound is still heard here, and
    // the request is still pending afterwards.
    EXPECT_GT (peak (rig.render (silence(), 0.055)[0]), 0.01f);

    EXPECT_TRUE (getShifter().clearRequested);
    EXPECT_TRUE (scopeIsSilent());
    EXPECT_EQ (peak (rig.render (silence(), 0.1)[0]), 0.0f);

    for (const auto& shifter : getProcessor().shifters)
        EXPECT_FALSE (shifter.clearRequested);

    Rig::set (unit, ids::active[1], 1.0f);
    // The second shifter's delay is 5 * 2 = 10 s, so ten seconds of silence let it read back
    // through the old recording, where anything left over would be heard.
    EXPECT_EQ (peak (rig.render (silence(), 10.0)[0]), 0.0f);
    EXPECT_GT (peak (rig.render (noise (0.05f), 0.3)[0]), 0.02f);
}

TEST_F (PitchProcessor, GrainsThatOvertakeTheRecordingStayBounded)
{
    // Thawing or switching on late in a grain can make its delay negative, and so can a long, fast grain.
    rig.prepare (8000.0, 2, 2);
    juce::Random random (7);
    auto input = noise (0.1f);

    // Repeated choices weigh more: with { 0, 1, 1 } the shifter is on in two rounds out of three
    // on average.
    const auto pick = [&] (const std::vector<float>& choices)
    { return choices[static_cast<size_t> (random.nextInt (static_cast<int> (choices.size())))]; };

    for (int round = 0; round < 1500; ++round)
    {
        Rig::set (unit, { { ids::freeze[0], pick ({ 0, 1 }) },
                          { ids::active[0], pick ({ 0, 1, 1 }) },
                          { ids::rate, pick ({ -2, 0, 0.001f, 1, 1, 4 }) },
                          { ids::pitch[0], pick ({ -24, 0, 0, 24 }) },
                          { ids::window, round % 50 == 0 ? 2.0f : pick ({ 0.004f, 0.02f, 0.05f }) },
                          { ids::delay[0], pick ({ 0, 0, 0, 5 }) },
                          { ids::detection, pick ({ 0, 0, 0.002f, 1 }) } });

        // One to six blocks are short enough for many changes to fall within a grain.
        const auto output = rig.renderBlocks (input, 1 + random.nextInt (6));
        ASSERT_TRUE (isFinite (output));
        ASSERT_LT (peak (output[0]), 0.3f) << round;
    }
}

TEST_F (PitchProcessor, PitchesAndDelaysAreShownAsTheySound)
{
    auto& document = unit.getDocument();
    Rig::set (unit, { { ids::rate, 2 }, { ids::delayRatio, 0.5f } });

    // Rate 2 is already an octave, so a shown 12 semitones needs a pitch of 0. Likewise a ratio of
    // 0.5 makes a shown 1 s out of a delay of 2.
    EXPECT_NEAR (document.getParameter (ids::pitch[7]).textToValue ("12"), 0.0f, 0.001f);
    EXPECT_NEAR (document.getParameter (ids::delay[7]).textToValue ("1 s"), 2.0f, 0.001f);
    EXPECT_EQ (makeParameters().parameters.size(), 50u);
}

using PitchProcessorThreads = PitchProcessor;

TEST_F (PitchProcessorThreads, AnEditorMayWatchAndClearWhileItPlays)
{
    auto& shifter = getShifter();
    rig.settle();
    const Rig::AudioThread audio (rig);

    for (int round = 0; round < 4; ++round)
    {
        Rig::set (unit, ids::freeze[0], static_cast<float> (round % 2));

        // Waits until the audio thread has taken over the switch, so that the clears meet both a
        // thawed and a frozen shifter.
        while (shifter.frozen != (round % 2 == 1))
            audio.waitForBlocks();

        getProcessor().clearAllBuffers();

        while (shifter.clearRequested)
        {
            const ScopesProcessor::Reader reader (shifter.scope);
            ASSERT_TRUE (std::isfinite (reader.getView (0, 3).getEntry (0).max));
            // Window and gain must keep their values during a clear, which may erase sound but not
            // reset parameters.
            ASSERT_EQ (shifter.readers.window.getLastValue(), 0.05f);
            ASSERT_EQ (shifter.outputGain, 1.0f) << round;
            audio.waitForBlocks();
        }
    }
}
} // namespace
} // namespace kiv::pitch
