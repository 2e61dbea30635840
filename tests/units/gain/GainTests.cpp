/*
 * Plays impulses and sines through a gain unit and compares what comes out with values worked out
 * by hand. Most tests go through one helper that builds a fresh rig, lets it settle and returns
 * the first channel, so no state passes from one measurement to the next. The last test keeps a
 * single rig, as it needs the gain to move while the sound runs.
 */
#include "support/Rig.h"
#include "units/gain/Description.h"

#include <gtest/gtest.h>

#include <complex>

namespace kiv::test
{
namespace
{
using namespace gain;

// JUCE's own default would give 0 at -100 dB and below; this floor keeps such quiet levels apart
// from silence.
float toGain (float decibels) { return juce::Decibels::decibelsToGain (decibels, -1000.0f); }

Samples play (const Values& values, const Signal& signal, double seconds, double sampleRate = 48000.0)
{
    Rig rig (sampleRate, 1);
    rig.addUnit (ids::type, values);
    rig.settle();
    return rig.render (signal, seconds)[0];
}

float measure (const Values& values, double hertz)
{
    // Of the 19200 samples only the last 9600 count, past the start of the tone. They hold whole
    // cycles of the pitches used here, such as 10 at 50 Hz.
    const auto output = play (values, sine (hertz), 0.4);
    return levelAt (std::span (output).last (9600), hertz);
}

TEST (GainUnit, AtRestItIsThreeSamplesLateAndAddsNothing)
{
    const auto response = play ({}, impulse(), 0.2);
    EXPECT_EQ (peakIndex (response), 3);
    // Even at rest a low-pass at 30000 Hz is in the path. Its pole is exp (-2 pi * 30000 / 48000)
    // = 0.0197, and the impulse is scaled by the root of 1 - 0.0197 = 0.9803.
    EXPECT_NEAR (response[3], std::sqrt (0.9803f), 1.0e-3f);
    EXPECT_LT (peak (std::span (response).subspan (10)), 1.0e-6f);
}

TEST (GainUnit, GainAndTrimAddUpUntilTheFloor)
{
    // The same low-pass lifts low tones by 1 / sqrt (0.9803) = 1.01, which is 0.086 dB.
    constexpr auto restDecibels = 0.086f;

    // Dividing by the expected gain makes the tolerance relative. The last pair comes to about
    // -95.9 dB, where an absolute tolerance of 0.002 would accept silence.
    for (const auto& [gainDecibels, trim] : { std::pair { 0.0f, 0.0f }, { -20.0f, 6.0f }, { -120.0f, 24.0f } })
        EXPECT_NEAR (measure ({ { ids::gain, gainDecibels }, { ids::trim, trim } }, 100.0)
                         / toGain (gainDecibels + trim + restDecibels),
                     1.0f, 0.002f);

    EXPECT_EQ (measure ({ { ids::gain, -120.0f } }, 100.0), 0.0f);
}

TEST (GainUnit, MuffleClosesALowPassAsGainFallsButNotAsTrimDoes)
{
    // Here the loudness is 0.833 and its fourth power 0.483, so the cutoff is 30000 to that power,
    // about 145 Hz.
    const auto loudness = (120.1 - 20.0) / 120.1;
    const auto pole =
        std::exp (-juce::MathConstants<double>::twoPi * std::pow (30000.0, std::pow (loudness, 4.0)) / 48000.0);

    for (const auto hertz : { 50.0, 2000.0 })
    {
        const auto expected =
            0.1 * std::sqrt (1.0 - pole)
            / std::abs (1.0 - std::polar (pole, juce::MathConstants<double>::twoPi * hertz / 48000.0));
        EXPECT_NEAR (measure ({ { ids::gain, -20.0f }, { ids::muffle, 1.0f } }, hertz) / expected, 1.0, 0.01);
    }

    // Trim leaves the loudness at 1 and the cutoff at 30000 Hz, so 2000 Hz passes with just 0.1
    // times the 1.01 of rest.
    EXPECT_NEAR (measure ({ { ids::trim, -20.0f }, { ids::muffle, 1.0f } }, 2000.0), 0.101f, 0.001f);
}

TEST (GainUnit, DistanceDelaysTheSoundAndBringsTwoReflections)
{
    for (const auto sampleRate : { 48000.0, 384000.0 })
    {
        // 24.02 dB is a fifth of 120.1 dB. A fifth of the 50 ms that full distance spans gives the
        // direct delay of 10 ms, to which the 3 samples of rest are added.
        const auto response = play ({ { ids::gain, -24.02f }, { ids::distance, 1.0f } }, impulse(), 0.15, sampleRate);
        const auto toSamples = [&] (double seconds) { return static_cast<size_t> (seconds * sampleRate); };
        const auto peakBetween = [&] (double from, double to)
        { return peak (std::span (response).subspan (toSamples (from), toSamples (to - from))); };

        // The loudness is 0.8: the direct sound comes after 10 ms, the reflections after 55.6 and 90 ms.
        EXPECT_NEAR (peakIndex (response), 0.01 * sampleRate + 3.0, 1.0);
        EXPECT_LT (peakBetween (0.011, 0.055), 1.0e-6f);
        EXPECT_GT (peakBetween (0.0556, 0.0558), 0.001f);
        EXPECT_GT (peakBetween (0.0899, 0.0902), 0.001f);
    }

    // At full loudness the distance has nothing to act on: neither delay nor reflections appear.
    const auto nearby = play ({ { ids::distance, 1.0f } }, impulse(), 0.15);
    EXPECT_LT (peak (std::span (nearby).subspan (10)), 1.0e-6f);
}

TEST (GainUnit, MovingAwayLowersThePitch)
{
    Rig rig;
    auto& unit = rig.addUnit (ids::type, { { ids::distance, 1.0f } });
    rig.settle();

    // 0.1 dB in each block lengthens the delay by 2 samples.
    const auto tone = sine (2000.0);
    Samples output;

    for (auto block = 0; block < 40; ++block)
    {
        Rig::set (unit, ids::gain, -0.1f * static_cast<float> (block));
        std::ranges::copy (rig.renderBlocks (tone, 1).front(), std::back_inserter (output));
    }

    // The last 2048 samples are 32 blocks of 64, which leaves out the first 8. Falling 2 samples
    // behind in every 64 lowers 2000 Hz to 1937.5 Hz.
    EXPECT_NEAR (dominantFrequency (std::span (output).last (2048)), 2000.0 * (1.0 - 2.0 / 64.0), 1.0);
}
} // namespace
} // namespace kiv::test
