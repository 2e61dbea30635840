/*
 * Measures the period of generated tones by pushing blocks through the autocorrelation and
 * searching its table, then gives the search a table made by hand.
 */
#include "units/viz/Period.h"

#include "support/Signals.h"

#include <gtest/gtest.h>

namespace kiv::viz
{
namespace
{
float measure (const test::Signal& signal, int numBlocks)
{
    SlidingAutocorrelation autocorrelation;
    Block block;

    for (int count = 0; count < numBlocks; ++count)
    {
        std::ranges::generate (block, [&] { return signal (48000.0); });
        autocorrelation.push (block);
    }

    return findPeriod (autocorrelation.read());
}
} // namespace

TEST (VizPeriod, IsExactEnoughToHoldATraceStill)
{
    // The period counts samples at a quarter of the 48 kHz generated: 200 Hz gives 12000 / 200 =
    // 60.
    for (const auto hertz : { 200.0, 440.0, 1000.0, 1234.5 })
        for (const auto numBlocks : { 100, 103, 111 })
            EXPECT_NEAR (12000.0 / measure (test::sine (hertz, 0.5f), numBlocks), hertz, 0.06) << numBlocks;
}

TEST (VizPeriod, IsTheEarliestHighestPeakAboveZero)
{
    EXPECT_EQ (measure (test::silence(), 100), 0.0f);
    EXPECT_EQ (measure (test::constant (0.5f), 200), 0.0f);

    SlidingAutocorrelation::Table table {};
    // Large values at the two ends of the table don't count as peaks.
    table[0] = table[511] = 9000;
    EXPECT_EQ (findPeriod (table), 0.0f);

    // Of two equal peaks the earlier wins, and its equal neighbours leave it at exactly 70.
    table[30] = 500;
    table[70] = table[333] = 1000;
    EXPECT_EQ (findPeriod (table), 70.0f);
}
} // namespace kiv::viz
