/*
 * Measures how long a replaced grain keeps sounding when it nears the newest recorded sample. Each
 * case plays one grain, starts a second at an offset, stops that one at once and counts the
 * nonzero output left over. The ring is filled with ones and not written again, so a nonzero
 * sample means that a grain is sounding.
 */
#include "support/Signals.h"
#include "units/pitch/GrainPair.h"

#include <gtest/gtest.h>

namespace kiv::pitch
{
namespace
{
TEST (PitchGrainPair, AFadeIsCutShortRatherThanOvertakeTheRecording)
{
    constexpr int maxDelay = 24000, halfLength = 642;

    const struct
    {
        const char* name;
        float playbackRate;
        bool frozen;
        int blocksPlayed, offset, fadeSamples;
    } cases[] {
        { "room for all of it", 2.0f, false, 10, 0, halfLength },
        { "close to the newest sample", 2.0f, false, 18, 32, 100 },
        { "less than a step from it", 16.0f, true, 20, 0, 0 },
        { "past it and moving on", 2.0f, true, 20, 0, 0 },
        { "past it and keeping pace", 1.0f, true, 20, 0, 0 },
    };

    std::vector rings { DelayBuffer (maxDelay, GrainPlayer::ringSpan) };
    rings[0].write (test::Samples (maxDelay, 1.0f));

    // The grains start where they are asked to, without a search.
    MinMaxPyramid recording (1, 1);
    SimilarityDetector detector (recording);

    for (const auto& [name, playbackRate, frozen, blocksPlayed, offset, fadeSamples] : cases)
    {
        GrainPair grains (maxDelay);
        std::array<Block, 1> output;
        grains.start ({ playbackRate, halfLength, 0.0f, 0, frozen }, 0, frozen, detector);

        for (int block = 0; block < blocksPlayed; ++block)
            grains.render (rings, output);

        // If the first grain were already over, the cases that expect no fade would pass without
        // testing anything.
        ASSERT_TRUE (grains.isNewestSounding()) << name;
        grains.start ({ 1.0f, halfLength, 0.0f, 0, false }, offset, frozen, detector);
        grains.stopNewest();

        auto sounding = 0;

        for (int block = 0; block < 20; ++block)
        {
            grains.render (rings, output);
            sounding += blockSize - static_cast<int> (std::ranges::count (output[0], 0.0f));
        }

        // Before the offset the old grain plays on undisturbed, so those samples are not part of
        // its fade.
        EXPECT_NEAR (sounding - offset, fadeSamples, 1) << name;
    }
}
} // namespace
} // namespace kiv::pitch
