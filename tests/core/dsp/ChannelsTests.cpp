/*
 * Checks how blocks of audio are mixed between different numbers of channels, rotated among
 * channels and weighted per voice. Each channel is filled with one constant level, so a single
 * number stands for a whole block and the expected results can be worked out by hand.
 */
#include "core/dsp/Channels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv
{
namespace
{
using Levels = std::vector<float>;

DynArray<Block> constantChannels (const Levels& levels)
{
    DynArray<Block> channels (levels.size());

    for (size_t i = 0; i < levels.size(); ++i)
        channels[i].fill (levels[i]);

    return channels;
}
} // namespace

TEST (Channels, MixingRepeatsOrFoldsTheSourcesOntoWhatIsThere)
{
    // Three sources fold onto two destinations as 100 + 1 + 4 = 105 and 100 + 2 = 102, and two
    // sources repeat over four. Without sources the destination keeps its 100.
    const std::pair<Levels, Levels> cases[] { { { 1 }, { 101, 101 } },
                                              { { 1, 2, 4 }, { 107 } },
                                              { { 1, 2 }, { 101, 102, 101, 102 } },
                                              { { 1, 2, 4 }, { 105, 102 } },
                                              { {}, { 100 } } };

    for (const auto& [sources, expected] : cases)
    {
        // Starting at 100 rather than 0 shows that mixing adds to the destination instead of
        // replacing it.
        auto destinations = constantChannels (Levels (expected.size(), 100.0f));
        mixChannels (constantChannels (sources), destinations);
        EXPECT_EQ (destinations, constantChannels (expected));
    }
}

TEST (Channels, RotationMovesEachTowardsTheOldContentOfThePrevious)
{
    auto channels = constantChannels ({ 4, 8, 16 });
    rotateChannels (channels, 0.25f);
    // The first channel follows the last: 4 + 0.25 * (16 - 4) = 7. The second uses the old 4,
    // giving 8 + 0.25 * (4 - 8) = 7; with the first's new 7 it would be 7.75.
    EXPECT_EQ (channels, constantChannels ({ 7, 7, 14 }));
}

TEST (Channels, VoicesAreDealtOutByRankAtConstantPower)
{
    struct Case
    {
        int rank, numVoices;
        float spread;
        Levels weights;
    };

    const auto root2 = std::sqrt (2.0f);
    // With a spread of 0.5 the other channel gets a quarter of the voice's own weight. The squares
    // must add up to 2, as in the other cases, so own * own * (1 + 1/16) = 2.
    const auto own = std::sqrt (2.0f / 1.0625f);

    for (const auto& [rank, numVoices, spread, expected] :
         { Case { 3, 5, 0.0f, { root2 } }, Case { 0, 1, 0.0f, { 1, 1 } }, Case { 3, 4, 0.0f, { 0, root2 } },
           Case { 1, 2, 0.0f, { 0, 1, 0, 1 } }, Case { 0, 2, 0.5f, { own, own / 4 } } })
    {
        Levels weights (expected.size());
        computeChannelWeights (weights, rank, numVoices, spread);

        for (size_t channel = 0; channel < weights.size(); ++channel)
            EXPECT_FLOAT_EQ (weights[channel], expected[channel]) << rank << " of " << numVoices;
    }
}
} // namespace kiv
