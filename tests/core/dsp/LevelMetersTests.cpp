/*
 * Checks the peak, RMS and held maximum of a two-channel level meter as it rises, decays and falls
 * silent.
 */
#include "core/dsp/LevelMeters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv
{
TEST (LevelMeters, FollowEachChannelAndComeToRestInSilence)
{
    LevelMeters meters (48000.0f, 2);
    auto& state = meters.getState (1);
    DynArray<Block> channels (2);

    const auto run = [&] (int numBlocks)
    {
        for (int i = 0; i < numBlocks; ++i)
            meters.process (channels);
    };

    channels[1][37] = -0.8f;
    run (1);
    EXPECT_EQ (state.peak, 0.8f);
    // The block's mean square is 0.64 / 64 = 0.01, and one block moves the meter 64 / 4800 = 1/75
    // of the way there.
    EXPECT_NEAR (state.rms, 0.1f * std::sqrt (640.0f / 48000.0f), 1e-6f);
    EXPECT_EQ (meters.getState (0).maximum, 0.0f);

    run (1500);
    EXPECT_NEAR (state.rms, 0.1f, 1e-4f);

    channels[1][37] = 0.0f;
    run (75);
    EXPECT_NEAR (state.peak, 0.8f * std::exp (-1.0f), 0.005f);

    run (3000);
    // Decay alone would leave a tiny remainder, so exact zero needs a cut-off.
    EXPECT_EQ (state.rms, 0.0f);
    EXPECT_EQ (state.peak, 0.0f);
    EXPECT_EQ (state.maximum, 0.8f);

    state.resetMaximum();
    run (1);
    EXPECT_EQ (state.maximum, 0.0f);
}
} // namespace kiv
