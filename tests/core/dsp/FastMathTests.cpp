/*
 * Compares fast approximations of powers, logarithms, roots and sines with the standard functions,
 * and four-lane forms with scalar ones. Decibel conversions are checked on both sides of their
 * silence thresholds.
 */
#include "core/dsp/Decibels.h"
#include "core/dsp/FastMath.h"
#include "core/dsp/Float4Math.h"

#include <gtest/gtest.h>

#include <numbers>

namespace kiv
{
TEST (FastMath, ApproximationsStayWithinOneStepOfTheirTables)
{
    for (auto x = -100.0f; x < 100.0f; x += 0.37f)
    {
        const auto power = std::exp2 (x);
        ASSERT_NEAR (fastExp2 (x) / power, 1.0f, 1.0e-4f) << x;
        // The result is fixed point with 23 fractional bits. The offset of 0.0007 centres an error
        // that lies almost wholly below the true value, between about -0.00142 and 0.00002.
        ASSERT_NEAR (float (fastLog2 (power)) * 0x1p-23f, x - 0.0007f, 0.00072f) << x;
        ASSERT_NEAR (fastInverseSqrt (power) * std::sqrt (power), 1.0f, 1.0e-5f) << x;
    }

    EXPECT_EQ (fastExp2 (0.0f), 1.0f);
    EXPECT_EQ (fastExp2 (-1000.0f), 0.0f);
    EXPECT_EQ (fastLog2 (1.0f), 0);

    // A whole turn is 2^32, so phase * 2^-31 * pi is the angle. The loop ends before the
    // subtraction could wrap below zero.
    for (auto phase = 0xffffffffu; phase > 1234567u; phase -= 1234567u)
        ASSERT_NEAR (fastSine (phase), std::sin (phase * 0x1p-31 * std::numbers::pi), 6.0e-6) << phase;
}

TEST (FastMath, FourSinesAtOnceAreTheSinesOneAtATime)
{
    // The last interval of the table and phases on its steps, where an index or a fraction would be off by one.
    const std::array<uint32_t, 8> phases { 0u,          0x3fffffu,   0x400000u, 0x7fffffffu,
                                           0xffc00000u, 0xffffffffu, 12345u,    0x80000001u };

    // The group of four moves on by one phase at a time, so most phases are tried in several
    // lanes.
    for (size_t first = 0; first + Float4::size <= phases.size(); ++first)
        for (size_t lane = 0; lane < Float4::size; ++lane)
            ASSERT_EQ (fastSines (&phases[first]).toArray()[lane], fastSine (phases[first + lane])) << first + lane;
}

TEST (FastMath, VectorFunctionsAreAsPreciseAsAFloat)
{
    for (auto x = -30.0f; x < 30.0f; x += 0.013f)
    {
        // The other lanes hold different numbers, so a result taken from the wrong lane would
        // show.
        ASSERT_NEAR (vectorExp2 ({ 0.0f, 1.0f, x, 3.0f }).toArray()[2] / std::exp2 (x), 1.0f, 5.0e-7f) << x;
        ASSERT_NEAR (vectorLog2 ({ 1.0f, std::exp2 (x), 2.0f, 3.0f }).toArray()[1], x, 2.0e-6f) << x;
    }
}

TEST (Decibels, LevelsBelowTheThresholdAreExactSilence)
{
    EXPECT_NEAR (decibelsToGain (-96.0f, silenceAt16Bits), 1.58489e-5f, 1e-9f);
    EXPECT_EQ (decibelsToGain (-97.0f, silenceAt16Bits), 0.0f);
    EXPECT_NEAR (gainToDecibels (1.0e-5f, silenceAt19Bits), -100.0f, 1e-3f);
    // 1e-6 is -120 dB, below the threshold, so the result is exactly minus infinity, whereas 1e-5
    // above still gives -100.
    EXPECT_EQ (gainToDecibels (1.0e-6f, silenceAt19Bits), -INFINITY);
}
} // namespace kiv
