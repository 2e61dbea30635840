#include "units/viz/SlidingAutocorrelation.h"

#include <gtest/gtest.h>

namespace kiv::viz
{
namespace
{
void pushConstant (SlidingAutocorrelation& autocorrelation, float value, int numBlocks)
{
    Block block;
    block.fill (value);

    for (int count = 0; count < numBlocks; ++count)
        autocorrelation.push (block);
}

TEST (SlidingAutocorrelation, SumsExactlyThePairsInItsWindow)
{
    SlidingAutocorrelation autocorrelation;
    EXPECT_FALSE (autocorrelation.isFresh());

    // Far too large, and for long enough to make the integrators wrap.
    pushConstant (autocorrelation, 1.0e30f, 2000);
    EXPECT_NEAR (static_cast<double> (autocorrelation.read()[0]), 1536 * 0x1p38, 0x1p28);

    pushConstant (autocorrelation, -1.0f, 101);
    EXPECT_TRUE (autocorrelation.isFresh());

    for (size_t lag = 0; lag < 512; ++lag)
        ASSERT_EQ (autocorrelation.read()[lag], static_cast<int64_t> (1536 - lag) << 24);

    EXPECT_FALSE (autocorrelation.isFresh());

    pushConstant (autocorrelation, 0.0f, 97);
    EXPECT_EQ (autocorrelation.read(), SlidingAutocorrelation::Table {});
}
} // namespace
} // namespace kiv::viz
