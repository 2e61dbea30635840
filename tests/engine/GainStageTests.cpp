/*
 * Drives the input and output stages with known signals and checks gain, meter and limiter by
 * numbers, in places to the last bit. Each test inherits a rig of its own.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace kiv::test
{
namespace
{
using namespace common;

struct GainStage : testing::Test, Rig
{
};

TEST_F (GainStage, GlidesToItsGainAndMetersTheResult)
{
    settle (0.01);
    // -6.0206 dB is a factor of 0.5.
    glide (processor.inputStage, stageIds::gain, -6.0206f);
    const auto output = render (constant (1.0f), 3.0)[0];

    EXPECT_LT (largestStep (output), 0.002f);
    EXPECT_NEAR (output.back(), 0.5f, 1.0e-4f);
    EXPECT_NEAR (getProcessor<GainMeterProcessor> (processor.inputStage).meters.getState (1).rms, 0.5f, 0.01f);

    set (processor.outputStage, stageIds::gain, -120.0f);
    settle (0.01);
    EXPECT_EQ (peak (render (constant (1.0f), 0.01)[0]), 0.0f);
}

TEST_F (GainStage, TheLimiterLinksTheChannelsAndLetsNothingPast)
{
    set (processor.outputStage, stageIds::limiter, 1.0f);

    for (const auto level : { 1.001f, 4.0f, 1.0e30f })
    {
        const auto loud = generate (noise (level), 4800);
        auto quiet = loud;
        // Both channels get the gain that the loud one needs: if that one peaks at 4, a gain of
        // 1/4 also takes the quiet peak of 1 down to 0.25.
        std::ranges::for_each (quiet, [] (float& sample) { sample *= 0.25f; });

        const auto output = render (Audio { quiet, loud });
        EXPECT_EQ (peak (output[1]), 1.0f) << level;
        EXPECT_EQ (peak (output[0]), 0.25f) << level;
    }
}

TEST_F (GainStage, TheLimiterKeepsALowNoteCleanThenReleasesUntilNothingIsTouched)
{
    set (processor.outputStage, stageIds::limiter, 1.0f);
    const auto bass = sine (40.0, 4.0f);
    render (bass, 0.1);

    const auto limited = render (bass, 0.5)[0];
    EXPECT_NEAR (levelAt (limited, 40.0), 1.0f, 0.02f);
    EXPECT_LT (levelAt (limited, 120.0), 0.01f);

    // The limiter still holds a gain near 1/4 from the bass, so 0.5 starts near 0.125 and then
    // rises in tiny steps.
    const auto release = render (constant (0.5f), 1.5)[0];
    EXPECT_LT (release.front(), 0.2f);
    EXPECT_LT (largestStep (release), 1.0e-4f);

    // Once released, the gain must be exactly 1 for the output to equal the input bit for bit.
    const Audio input (2, generate (noise(), 640));
    EXPECT_EQ (render (input), input);
}

TEST_F (GainStage, TheLimiterStartsAsTheSettingsSay)
{
    EXPECT_EQ (get (processor.outputStage, stageIds::limiter), 0.0f);

    settings.setValue ("limiterDefault", true);
    MainProcessor later (settings);
    EXPECT_EQ (get (later.outputStage, stageIds::limiter), 1.0f);
}
} // namespace
} // namespace kiv::test
