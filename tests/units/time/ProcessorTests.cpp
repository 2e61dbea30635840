/*
 * Plays test signals through a rig with one time unit and checks when, how loud, at which pitch
 * and on which channel its taps return them. Most tests add taps through the fixture, set
 * parameters, let the rig settle where a change has to take effect first, and then measure the
 * rendered samples. Delays are worked out at 48000 samples a second, less the head start in
 * earlySamples. The last test does the same while another thread renders.
 */
#include "units/time/Processor.h"

#include "core/dsp/Notes.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kiv::time
{
namespace
{
using namespace test;

constexpr float quiet = 0.1f;

/** A tap is heard this much before its delay, since delays count from the end of a block. */
constexpr int earlySamples = 61;

/** The middle of the unfiltered band, where a tap neither colours nor shifts the sound. */
const double centreHertz = noteToHertz (84.0f);

// Leaves out the onset, where filters and fades are still moving. The result is a view of the
// samples, so one of a temporary is good only within the same expression.
SampleSpan lastHalf (const Samples& samples) { return SampleSpan (samples).last (samples.size() / 2); }

struct TimeUnit : testing::Test
{
    void addTap (size_t index, float delaySeconds)
    {
        Rig::set (unit,
                  { { ids::delay[index], delaySeconds }, { ids::cutoff[index], 84.0f }, { ids::active[index], 1.0f } });
    }

    Processor& getDelay() { return Rig::getProcessor<Processor> (unit); }

    // Declared before the unit, which is created in it.
    Rig rig;
    common::UnitProcessorWrapper& unit = rig.addUnit (ids::type, { { ids::mix, 1.0f } });
};

TEST_F (TimeUnit, ATapEchoesOnceAtItsScaledDelay)
{
    addTap (31, 0.375f);

    for (const auto scale : { 1.0f, 8.0f })
    {
        Rig::set (unit, ids::delayScale, scale);
        // Removes the echo of the previous round, which would otherwise still be on the tape.
        getDelay().clear();
        rig.settle();

        const auto echoAt = static_cast<int> (18000 * scale) - earlySamples;

        // 0.375 s are 18000 samples. The render lasts more than twice the delay, so a second echo
        // would fall inside it and fail the last check.
        for (const auto& channel : rig.render (impulse (quiet), 0.8 * scale))
        {
            ASSERT_EQ (peakIndex (channel), echoAt);
            EXPECT_GT (channel[static_cast<size_t> (echoAt)], 0.8f * quiet);
            EXPECT_LT (peak (SampleSpan (channel).subspan (static_cast<size_t> (echoAt) + 100)), 0.001f * quiet);
        }
    }
}

TEST_F (TimeUnit, TheShortestDelayIsSetByTheBlockOrTheGrain)
{
    addTap (0, 0.0f);
    rig.settle();
    // A delay of 0 is raised to 65 samples, which puts the echo at index 4.
    EXPECT_EQ (peakIndex (rig.render (impulse (quiet), 0.1)[0]), 65 - earlySamples);

    Rig::set (unit, ids::crossfadeTime, 0.2f);
    rig.settle (0.5);
    // A crossfade of 0.2 s is 9600 samples, and the delay cannot be shorter than the grain: 9603
    // samples, so the echo is at 9542.
    EXPECT_EQ (peakIndex (rig.render (impulse (quiet), 0.3)[0]), 9603 - earlySamples);
}

TEST_F (TimeUnit, FeedbackIsSubtractedAndRotatesToTheNextChannel)
{
    addTap (0, 0.09375f);
    Rig::set (unit, { { ids::feedback, 0.5f }, { ids::rotate, 1.0f } });
    rig.settle();

    // Whole cycles in a short burst, so that nothing lingers in the filter.
    auto burst = generate (sine (1000.0, quiet), 48);
    burst.resize (19200);
    const auto output = rig.render ({ burst, Samples (burst.size()) });

    const auto echoLevel = [&] (size_t channel, size_t repeat)
    {
        // Every further repeat comes a block later than the delay alone would have it, since the
        // output goes back to the tape only with the next block.
        const auto start = 4500 - earlySamples + repeat * (4500 - earlySamples + blockSize);
        const auto first = output[channel].begin() + static_cast<std::ptrdiff_t> (start);
        // Correlates the output with the burst. A sine of 48 samples has the energy 24 times its
        // amplitude squared, so a perfect copy gives 1 and an inverted one a negative value.
        return std::inner_product (first, first + 48, burst.begin(), 0.0f) / (24 * quiet * quiet);
    };

    // The burst enters on the left only. Its repeats are 1 on the left, -0.5 on the right, 0.25 on
    // the left and -0.125 on the right, with nothing on the channel opposite.
    for (size_t repeat = 0; repeat < 4; ++repeat)
    {
        EXPECT_NEAR (echoLevel (repeat % 2, repeat), std::pow (-0.5, repeat), 0.01) << repeat;
        EXPECT_NEAR (echoLevel (1 - repeat % 2, repeat), 0.0, 0.001) << repeat;
    }
}

TEST_F (TimeUnit, RunawayFeedbackStaysBoundedOnTheTape)
{
    for (size_t tap = 0; tap < 9; ++tap)
        addTap (tap, 0.01f);

    Rig::set (unit, { { ids::feedback, 1.5f }, { ids::globalGain, -40.0f } });
    rig.render (noise (quiet), 0.5);

    // -40 dB is a factor of 0.01, so nine taps of a tape at full level 1 add up to 0.09. The sound
    // can run away at all only because the feedback does not pass through the global gain: 9 * 1.5
    // * 0.01 would die out.
    EXPECT_NEAR (peak (rig.render (silence(), 1.0)[0]), 9 * 0.01f, 0.03f);
}

TEST_F (TimeUnit, TheBandPassPeaksAtTheTransposedCutoff)
{
    addTap (0, 0.01f);
    Rig::set (unit, { { ids::filterResonance, 9.0f },
                      { ids::transposition, -12.0f },
                      { ids::gain[0], -14.0f },
                      { ids::globalGain, -6.0f } });

    const auto gainAt = [&] (double hertz)
    { return levelAt (lastHalf (rig.render (sine (hertz, quiet), 0.5)[0]), hertz) / quiet; };

    // The transposition of -12 moves the peak down an octave. The two gains make -20 dB, a factor
    // of 0.1, so a level of 1 means that the filter raises its peak tenfold.
    EXPECT_NEAR (gainAt (centreHertz / 2), 1.0f, 0.01f);
    EXPECT_NEAR (gainAt (centreHertz), 0.074f, 0.002f);
}

TEST_F (TimeUnit, TapsAreDealtOutToTheChannelsByRank)
{
    addTap (3, 0.01f);
    addTap (5, 0.01f);
    Rig::set (unit, { { ids::spread, 0.0f }, { ids::gain[3], -120.0f } });

    const auto expectGains = [&] (float left, float right)
    {
        const auto output = rig.render (sine (centreHertz, quiet), 0.3);
        EXPECT_NEAR (levelAt (lastHalf (output[0]), centreHertz) / quiet, 1.005f * left, 0.002f);
        EXPECT_NEAR (levelAt (lastHalf (output[1]), centreHertz) / quiet, 1.005f * right, 0.002f);
    };

    // The silent tap 3 still holds the first rank, on the left, so tap 5 is second and goes to the
    // right. In all three cases the squares of the two gains add up to 2.
    expectGains (0.0f, std::sqrt (2.0f));

    Rig::set (unit, ids::spread, 0.5f);
    expectGains (0.343f, 1.372f);

    // An inactive tap holds no rank: tap 5 is now alone and stands in the middle.
    Rig::set (unit, ids::active[3], 0.0f);
    expectGains (1.0f, 1.0f);
}

TEST_F (TimeUnit, ASlowTapeStretchesTheDelayAndLongGrainsKeepItsPitchRaised)
{
    addTap (0, 0.09375f);
    Rig::set (unit, ids::transportSpeed, 0.5f);
    rig.settle();

    // At half speed the tape takes twice as long from the input to the tap: 9000 samples instead
    // of 4500.
    EXPECT_NEAR (peakIndex (rig.render (impulse (quiet), 0.3)[0]), 2 * 4500 - earlySamples, 2);
    EXPECT_NEAR (getDelay().transportSpeed, 0.5f, 1.0e-5f);
    EXPECT_NEAR (dominantFrequency (lastHalf (rig.render (sine (500.0, quiet), 0.6)[0])), 500.0, 1.0);

    Rig::set (unit, ids::crossfadeTime, 0.2f);
    // Within a grain the tape is read at full speed, although it was recorded at half speed. Short
    // grains hide that; long ones play 500 Hz as 1000 Hz.
    EXPECT_NEAR (dominantFrequency (lastHalf (rig.render (sine (500.0, quiet), 2.0)[0])), 1000.0, 10.0);

    Rig::set (unit, ids::transportSpeed, 0.0f);
    // The tape stands still and takes in no silence, so the grains go on repeating the sound it
    // holds.
    const auto frozen = rig.render (silence(), 2.0)[0];
    EXPECT_NEAR (dominantFrequency (lastHalf (frozen)), 1000.0, 10.0);
    EXPECT_GT (rms (lastHalf (frozen)), 0.3f * quiet);
}

TEST_F (TimeUnit, ATapFadesOutAndComesBackWheneverItIsSwitchedOn)
{
    const auto& tap = getDelay().getTap (0);
    const auto tone = sine (centreHertz, quiet);
    addTap (0, 0.01f);

    // The fade takes 37.5 blocks.
    for (int blocksOff = 36; blocksOff <= 41; ++blocksOff)
    {
        Rig::set (unit, ids::active[0], 1.0f);
        EXPECT_NEAR (peak (lastHalf (rig.render (tone, 0.2)[0])), quiet, 0.002f) << blocksOff;
        EXPECT_NEAR (tap.getReaders().delay.getLastValue(), 0.01f, 1.0e-6f);

        Rig::set (unit, ids::active[0], 0.0f);
        // The tone itself moves by up to 0.137 of its peak from one sample to the next, which
        // leaves hardly any room for a click.
        EXPECT_LT (largestStep (rig.renderBlocks (tone, blocksOff)[0]), 0.15f * quiet);
        EXPECT_EQ (tap.isRunning(), blocksOff <= 38);
        EXPECT_EQ (tap.getReaders().delay.getLastValue(), ModulatedParameter::Reader::noValue);
    }
}

TEST_F (TimeUnit, ClearEmptiesTheTapeAndFadesTheInputBackIn)
{
    const auto newestOnScope = [&]
    { return ScopesProcessor::Reader (getDelay().scopes).getView (1, 0).getEntry (0).max; };

    addTap (0, 0.1f);
    rig.render (constant (quiet), 0.05);
    EXPECT_NEAR (newestOnScope(), quiet, 1.0e-4f);

    getDelay().clear();
    EXPECT_EQ (newestOnScope(), 0.0f);

    const auto output = rig.render (sine (1000.0, quiet), 0.2)[0];
    // 48 samples are one cycle of 1000 Hz, so the peak of such a window is the level of the fade
    // at that point: half after about 480 samples, full after 960.
    const auto peakAfterEcho = [&] (size_t samples)
    { return peak (SampleSpan (output).subspan (4800 - earlySamples + samples, 48)) / quiet; };

    // The echo begins at 4739, and until then not even a trace of the cleared tape may be heard.
    EXPECT_EQ (peak (SampleSpan (output).first (4700)), 0.0f);
    EXPECT_NEAR (peakAfterEcho (444), 0.5f, 0.02f);
    EXPECT_NEAR (peakAfterEcho (960), 1.0f, 0.02f);
}

TEST_F (TimeUnit, ClearAlsoForgetsTheInputThatTheTapeHasNotTakenYet)
{
    addTap (0, 0.0f);

    // The first tape samples after a Clear are interpolated from input samples before it, unless the tape forgets
    // them; a little slower than the input, with tape samples between input samples, two or three of them are. The
    // number of blocks before the Clear moves them about.
    for (const auto speed : { 0.9f, 0.8f })
        for (int numLoudBlocks = 1; numLoudBlocks <= 8; ++numLoudBlocks)
        {
            // The shortest delay makes the first samples after the Clear audible, and the check is
            // for exactly 0, so one interpolated from an old input sample fails it.
            Rig::set (unit, ids::transportSpeed, speed);
            rig.renderBlocks (noise (1.0f), numLoudBlocks);
            getDelay().clear();

            for (const auto& channel : rig.render (silence(), 0.2))
                EXPECT_EQ (peak (channel), 0.0f) << "speed " << speed << ", " << numLoudBlocks << " blocks";
        }
}

TEST_F (TimeUnit, LeavingBypassSplicesTheTapeWithoutAClick)
{
    addTap (0, 0.2f);
    rig.render (sine (110.0, quiet), 0.3);
    getDelay().reset();

    const auto output = rig.render (sine (110.0, -quiet), 0.3)[0];
    // The delay is 9600 samples, so what plays here was recorded before the reset: the tape has
    // been kept.
    EXPECT_GT (peak (SampleSpan (output).first (4800)), 0.9f * quiet);
    // The seam to the inverted tone passes at about 9539. A sine of 110 Hz alone moves by 0.0144
    // of its peak per sample, so even a small jump would exceed the limit.
    EXPECT_LT (largestStep (SampleSpan (output).subspan (4800)), 0.02f * quiet);
}

TEST_F (TimeUnit, ADelayIsShownInRealTime)
{
    Rig::set (unit, { { ids::delayScale, 2.0f }, { ids::transportSpeed, 0.5f } });
    const auto& delay = unit.getDocument().getParameter (ids::delay[0]);

    // Multiplied by the scale and divided by the speed: 0.125 * 2 / 0.5 = 0.5 s. Typed text goes
    // the opposite way, from 1 s to 0.25.
    EXPECT_EQ (delay.valueToText (0.125f), "500 ms");
    EXPECT_NEAR (delay.textToValue ("1 s"), 0.25f, 1.0e-4f);
    EXPECT_EQ (makeParameters().parameters.size(), 138u);
}

using TimeUnitThreads = TimeUnit;

// Uses the same fixture under a suite name of its own, so these tests can be selected separately.
TEST_F (TimeUnitThreads, IsClearedAndWatchedWhileItPlays)
{
    addTap (0, 0.01f);
    Rig::set (unit, ids::feedback, 1.0f);
    const Rig::AudioThread audio (rig);

    for (int round = 0; round < 10; ++round)
    {
        // Lets the audio thread get on between rounds, so that each Clear meets a tape in motion.
        audio.waitForBlocks (5);
        EXPECT_TRUE (std::isfinite (ScopesProcessor::Reader (getDelay().scopes).getView (0, 0).getEntry (0).max));
        EXPECT_EQ (getDelay().transportSpeed, 1.0f);
        EXPECT_TRUE (getDelay().getTap (0).isRunning());
        getDelay().clear();
    }
}
} // namespace
} // namespace kiv::time
