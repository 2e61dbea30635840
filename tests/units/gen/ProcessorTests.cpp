/*
 * Plays the oscillator bank through a rig and measures pitch, level, harmonics, channel balance,
 * fades and the response to the input. The fixture sets the mix fully wet, so what is heard comes
 * from the generators alone. Tests switch generators on, let the smoothing settle and then
 * measure, except where the phase or the first block after a change is the point. Some also read a
 * generator's level or the values it leaves for the display, and the last one does so while
 * another thread renders.
 */
#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"
#include "support/Rig.h"
#include "units/gen/Processor.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kiv::gen
{
using namespace test;

namespace
{
/** A fully wet oscillator bank. */
struct GenUnit : testing::Test
{
    void switchOn (size_t index, float hertz)
    {
        Rig::set (unit, { { ids::frequency[index], hertzToNote (hertz) },
                          { ids::gain[index], 0.0f },
                          { ids::active[index], 1.0f } });
    }

    // Gains and timbres glide to their targets, so they get 0.3 seconds before the 0.2 seconds
    // that are measured.
    Audio listen (const Signal& input = silence())
    {
        rig.settle (0.3);
        return rig.render (input, 0.2);
    }

    Generator& getGenerator (size_t index) { return Rig::getProcessor<Processor> (unit).generators[index]; }

    // The rig must be declared before the unit, which is a reference to what the rig creates.
    Rig rig;
    common::UnitProcessorWrapper& unit = rig.addUnit (ids::type, { { ids::mix, 1.0f } });
};

using GenUnitThreads = GenUnit;
} // namespace

TEST_F (GenUnit, PlaysItsPitchTimesTheRatioAtTheSumOfItsGainsAndNothingOfTheInput)
{
    // With no generator on, noise at the input must give exact zeros: a fully wet unit lets none
    // of it through.
    EXPECT_EQ (peak (listen (noise())[0]), 0.0f);

    switchOn (4, 440.0f);
    // The gains add up in decibels: -12 + 3 - 6 = -15. The pitch is 440 * 1.5 = 660 Hz.
    Rig::set (unit, { { ids::ratio, 1.5f },
                      { ids::gain[4], -12.0f },
                      { ids::globalGain, 3.0f },
                      { ids::shapeGain[Waveshape::sine], -6.0f } });

    for (const auto& channel : listen (noise()))
    {
        EXPECT_NEAR (dominantFrequency (channel), 660.0, 0.1);
        EXPECT_NEAR (peak (channel), decibelsToGain (-15.0f), 1e-3f);
    }
}

TEST_F (GenUnit, EachShapeHasItsHarmonics)
{
    struct Case
    {
        size_t shape;
        float morph;
        std::array<float, 3> harmonics;
    };

    constexpr auto pi = juce::MathConstants<float>::pi;
    switchOn (0, 100.0f);

    // At morph 0 the triangle is a saw, with harmonics of 2 / (pi n); at 1 it is symmetrical and
    // has only odd ones. The rectangle goes from a square to a pulse one sample wide: 100 Hz at
    // 48000 is a width of 1/480, and its low harmonics have twice that, 1/240.
    for (const auto& [shape, morph, harmonics] :
         { Case { Waveshape::triangle, 0.0f, { 2 / pi, 1 / pi, 2 / (3 * pi) } },
           Case { Waveshape::triangle, 1.0f, { 8 / (pi * pi), 0, 8 / (9 * pi * pi) } },
           Case { Waveshape::rectangle, 0.0f, { 2 / pi, 0, 2 / (3 * pi) } },
           Case { Waveshape::rectangle, 1.0f, { 1 / 240.0f, 1 / 240.0f, 1 / 240.0f } },
           // An index of 1/4 cycle: J0 - J2, J1 + J3 and J2 - J4 of pi / 2.
           Case { Waveshape::sine, 0.25f, { 0.2223f, 0.6359f, 0.2357f } } })
    {
        for (size_t other = 0; other < numWaveshapes; ++other)
            Rig::set (unit, ids::shapeGain[other], other == shape ? 0.0f : -120.0f);

        Rig::set (unit, ids::shapeMorph[shape], morph);
        const auto output = listen()[0];

        for (size_t i = 0; i < harmonics.size(); ++i)
            EXPECT_NEAR (levelAt (output, 100.0 * double (i + 1)), harmonics[i], 0.002f)
                << waveshapes[shape].name << ' ' << morph << ", harmonic " << i + 1;
    }
}

TEST_F (GenUnit, GeneratorsTakeTheChannelsByRankAndPlayUnrelatedNoise)
{
    // Channels go by rank among the generators that are on, so number 3 gets the first and number
    // 9 the second.
    Rig::set (unit, ids::globalSpread, 0.0f);
    switchOn (3, 300.0f);
    switchOn (9, 900.0f);
    Rig::set (unit, ids::spread[9], 0.5f);

    auto output = listen();
    // The power over both channels stays at 2. A spread of 0.5 sends a quarter of the level to the
    // other channel, so own squared times 1 + 1/16 must be 2. With no spread the one channel gets
    // sqrt (2).
    const auto own = std::sqrt (2.0f / 1.0625f);
    EXPECT_NEAR (levelAt (output[0], 300.0), std::sqrt (2.0f), 0.01f);
    EXPECT_NEAR (levelAt (output[1], 300.0), 0.0f, 0.001f);
    EXPECT_NEAR (levelAt (output[0], 900.0), own / 4.0f, 0.01f);
    EXPECT_NEAR (levelAt (output[1], 900.0), own, 0.01f);

    // Both generators now have the same pitch and a channel each, so only their random sequences
    // can tell them apart. The ratio raises the noise to 3000 Hz, which puts more independent
    // swings into the short recording.
    switchOn (9, 300.0f);
    Rig::set (unit, { { ids::spread[9], 0.0f },
                      { ids::ratio, 10.0f },
                      { ids::shapeGain[Waveshape::sine], -120.0f },
                      { ids::shapeGain[Waveshape::noise], 0.0f } });
    output = listen();
    // The mean product over both RMS values is the correlation: 1 for identical noise, near 0 for
    // unrelated noise.
    const auto product =
        std::inner_product (output[0].begin(), output[0].end(), output[1].begin(), 0.0f) / float (output[0].size());
    EXPECT_LT (std::abs (product) / (rms (output[0]) * rms (output[1])), 0.3f);
}

TEST_F (GenUnit, FadesOutOverTwentyMillisecondsToExactSilence)
{
    // Stopped at its crest, the sine is a constant that shows the fade itself.
    switchOn (0, 187.5f);
    // 187.5 Hz takes 256 samples, or 4 blocks, for a cycle. After 60 cycles one more block is a
    // quarter cycle, which is the crest. Another count of blocks would stop the sine elsewhere.
    rig.renderBlocks (silence(), 4 * 60 + 1);
    Rig::set (unit, ids::ratio, 0.0f);
    ASSERT_NEAR (listen()[0].back(), 1.0f, 0.001f);

    Rig::set (unit, ids::active[0], 0.0f);
    const auto output = rig.render (silence(), 0.04)[0];
    // The fade is a straight line over 960 samples: half is left after 480, and a step is 1/960 =
    // 0.00104, just within the limit below.
    EXPECT_NEAR (output[479], 0.5f, 0.001f);
    EXPECT_LT (largestStep (output), 0.0011f);
    // From sample 1024, the first block boundary after the fade, the output must be exactly 0, not
    // merely quiet.
    EXPECT_EQ (peak (SampleSpan (output).subspan (1024)), 0.0f);
    EXPECT_EQ (getGenerator (0).readers.frequency.getLastValue(), ReaderSet::Reader::noValue);
}

TEST_F (GenUnit, EachGeneratorFollowsOrDucksTheInputAroundItsOwnFrequency)
{
    constexpr auto q = 4.0f, amplitude = 0.05f;
    constexpr std::array frequencies { 250.0f, 500.0f, 1000.0f, 2000.0f, 1100.0f };

    // Where an envelope that rises five times as fast as it falls settles on a rectified sine.
    constexpr auto shareOfCrest = 0.8204f;

    // At full spread the first channel carries each generator at its own level whatever its rank,
    // so it alone can be compared with the followers.
    Rig::set (unit, { { ids::globalSpread, 1.0f }, { ids::bandwidth, q }, { ids::reactivity, 0.1f } });

    for (size_t i = 0; i < frequencies.size(); ++i)
        switchOn (i, frequencies[i]);

    const auto input = generate (sine (1100.0, amplitude), 24000);

    for (const auto follow : { 1.0f, 0.5f, -0.5f, -1.0f, 0.0f })
    {
        Rig::set (unit, ids::envelopeFollow, follow);
        const auto output = rig.render (Audio { input, input })[0];

        for (size_t i = 0; i < frequencies.size(); ++i)
        {
            // Distance from the input's 1100 Hz as the filter sees it. The generator at 1100 Hz
            // has 0 and hears 2 * 0.05 * 5 * 0.8204 = 0.41, or -7.7 dB. The one at 1000 Hz has
            // 0.76, which takes it down to -11.7 dB.
            const auto detuning = q * (1100.0f / frequencies[i] - frequencies[i] / 1100.0f);
            const auto heard =
                gainToDecibels (2.0f * amplitude * (q + 1.0f) / (1.0f + detuning * detuning) * shareOfCrest);
            // The square makes small settings gentle: 0.5 applies a quarter of the decibels.
            const auto amount = follow * follow;
            // Ducking mirrors the level and never lifts above 0 dB. At -1 the generator that hears
            // -7.7 dB falls to -72.3 dB. At -0.5 the one at 250 Hz, which hears about -57 dB,
            // would get +37 and stays at 0.
            const auto expected = follow < 0.0f ? std::min (-80.0f * amount - heard, 0.0f) : heard * amount;

            SCOPED_TRACE (testing::Message() << "follow " << follow << ", generator " << i);
            // The tolerance grows as the level falls: it allows an error of 0.001 in gain, which
            // is under 0.01 dB at full level but about 14 dB at -72 dB.
            EXPECT_NEAR (gainToDecibels (getGenerator (i).level), expected,
                         0.15f + gainToDecibels (1.0f + 0.001f / decibelsToGain (expected)));
            EXPECT_NEAR (gainToDecibels (levelAt (SampleSpan (output).last (9600), frequencies[i])), expected, 0.2f);
        }
    }
}

TEST_F (GenUnit, ABreakInTheStreamLeavesNothingOfTheInputInTheFollowers)
{
    switchOn (0, 1000.0f);
    Rig::set (unit, { { ids::envelopeFollow, 1.0f }, { ids::reactivity, 0.1f } });
    rig.render (sine (1000.0, 0.5f), 0.3);
    EXPECT_GT (gainToDecibels (getGenerator (0).level), -20.0f);

    // The next block after the break, with silence coming in, is as quiet as the follower can make it.
    unit.clearAudio();
    // One block only: given more time, a follower that had kept its state would fall by itself and
    // pass.
    rig.renderBlocks (silence(), 1);
    EXPECT_LT (gainToDecibels (getGenerator (0).level), -100.0f);
}

TEST_F (GenUnit, TextsShowWhatIsHeard)
{
    auto& document = unit.getDocument();
    // The count is written out, so a parameter that is added or lost shows up here.
    EXPECT_EQ (makeParameters().parameters.size(), 79u);
    EXPECT_EQ (int (document.getProperty (ids::yAxis)), 1);

    // Texts include the shared controls: the default 440 Hz is doubled to 880, and 0.25 joins the
    // default global spread of 0.5 to make 75%. valueToText formats the value it is given, not the
    // current 1.25.
    Rig::set (unit, { { ids::ratio, 2.0f }, { ids::spread[2], 0.25f }, { ids::bandwidth, 1.25f } });
    EXPECT_TRUE (document.getParameter (ids::frequency[0]).getCurrentValueAsText().startsWith ("880"));
    EXPECT_EQ (document.getParameter (ids::spread[2]).getCurrentValueAsText(), "75%");
    EXPECT_EQ (document.getParameter (ids::bandwidth).valueToText (0.5f), "0.5");
}

// The alias gives this test a suite name of its own, so a filter can pick it or leave it out.
TEST_F (GenUnitThreads, DisplaysReadLevelsAndValuesWhileItPlays)
{
    Rig::set (unit, ids::envelopeFollow, 1.0f);
    const auto& generator = getGenerator (7);
    // Renders on another thread until the end of the test. As a local it is destroyed before the
    // fixture's rig, which it uses.
    const Rig::AudioThread audio (rig);

    for (int round = 0; round < 20; ++round)
    {
        const auto on = round % 2 == 0;
        Rig::set (unit, ids::active[7], on ? 1.0f : 0.0f);
        // The first block may have begun before the change, but the second must have seen it.
        audio.waitForBlocks (2);
        ASSERT_EQ (generator.readers.frequency.getLastValue(), on ? 69.0f : ReaderSet::Reader::noValue);
        ASSERT_TRUE (std::isfinite (generator.level.get()));
    }
}
} // namespace kiv::gen
