/*
 * Checks the table of the sliding autocorrelation: constants give sums that can be worked out by
 * hand, and random blocks show that the result depends on the window and not on how often it was
 * read.
 */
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
    // A product of two ones counts 2^24, as below. Here each product is held at 2^38, which is
    // 2^14 times that, so a sample is limited to 128.
    EXPECT_NEAR (static_cast<double> (autocorrelation.read()[0]), 1536 * 0x1p38, 0x1p28);

    pushConstant (autocorrelation, -1.0f, 101);
    EXPECT_TRUE (autocorrelation.isFresh());

    // Lag 0 has all 1536 pairs; at lag 511 only 1536 - 511 = 1025 fit into the window.
    for (size_t lag = 0; lag < 512; ++lag)
        ASSERT_EQ (autocorrelation.read()[lag], static_cast<int64_t> (1536 - lag) << 24);

    EXPECT_FALSE (autocorrelation.isFresh());

    pushConstant (autocorrelation, 0.0f, 97);
    EXPECT_EQ (autocorrelation.read(), SlidingAutocorrelation::Table {});
}

TEST (SlidingAutocorrelation, AReaderThatWasAwayLongSeesTheSameWindow)
{
    // One reader takes every window; the other comes back after pauses shorter and longer than a window.
    SlidingAutocorrelation everyBlock, now;
    juce::Random random (5);
    Block block;

    // A pause of 0 still pushes one block, and the second reader looks at the block where the
    // count reaches 0.
    for (const auto pause : { 0, 1, 2, 5, 40, 95, 96, 97, 300, 3, 0, 150 })
        for (auto blocksToNextRead = pause; blocksToNextRead >= 0; --blocksToNextRead)
        {
            for (auto& sample : block)
                sample = random.nextFloat() * 2.0f - 1.0f;

            everyBlock.push (block);
            now.push (block);
            const auto& expected = everyBlock.read();

            if (blocksToNextRead == 0)
                ASSERT_EQ (now.read(), expected) << "after a pause of " << pause;
        }
}
} // namespace
} // namespace kiv::viz
