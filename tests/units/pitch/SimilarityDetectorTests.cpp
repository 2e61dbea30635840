#include "units/pitch/SimilarityDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kiv::pitch
{
namespace
{
TEST (PitchSimilarityDetector, FindsTheNearestDelayThatIsInPhaseWithinItsRange)
{
    // A tone of 200 samples a cycle that swells, so that of two matches the more recent is the stronger.
    MinMaxPyramid recording (4000, 1, SimilarityDetector::getSampleRing (4000));
    const SimilarityDetector detector (recording);

    for (int block = 0, n = 0; block < 100; ++block)
    {
        Block samples;

        for (auto& sample : samples)
        {
            sample = static_cast<float> (n * 1.0e-4 * std::sin (2.0 * std::numbers::pi * n / 200.0));
            ++n;
        }

        recording.pushBlock (samples);
    }

    const auto match = [&] (float shortest, int range, int length = 600)
    { return static_cast<double> (detector.findMatch ({ 100, length }, toFixedPoint (shortest), range)) * 0x1p-32; };

    EXPECT_EQ (match (1011.25f, 1024), 1100.25);
    EXPECT_EQ (match (1011.25f, 1024, 601), 1100.25);
    EXPECT_EQ (match (1011.25f, 0), 1011.25);

    // Too narrow for the coarse search, and then without a peak at all.
    EXPECT_EQ (match (1095.0f, 12), 1100.0);
    EXPECT_EQ (match (1011.0f, 60), 1011.0);
}
} // namespace
} // namespace kiv::pitch
