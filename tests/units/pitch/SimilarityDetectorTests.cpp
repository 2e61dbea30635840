#include "units/pitch/SimilarityDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kiv::pitch
{
namespace
{
/** A tone of 200 samples a cycle that swells, so that of two matches the more recent is the stronger. */
void recordSwell (MinMaxPyramid& recording, int numBlocks, float gain = 1.0f)
{
    for (int block = 0, n = 0; block < numBlocks; ++block)
    {
        Block samples;

        for (auto& sample : samples)
        {
            sample = gain * static_cast<float> (n * 1.0e-4 * std::sin (2.0 * std::numbers::pi * n / 200.0));
            ++n;
        }

        recording.pushBlock (samples);
    }
}

TEST (PitchSimilarityDetector, FindsTheNearestDelayThatIsInPhaseWithinItsRange)
{
    MinMaxPyramid recording (4000, 1, SimilarityDetector::getSampleRing (4000));
    SimilarityDetector detector (recording);
    recordSwell (recording, 100);

    const auto match = [&] (float shortest, int range, int length = 600)
    { return static_cast<double> (detector.findMatch ({ 100, length }, toFixedPoint (shortest), range)) * 0x1p-32; };

    EXPECT_EQ (match (1011.25f, 1024), 1100.25);
    EXPECT_EQ (match (1011.25f, 1024, 601), 1100.25);
    EXPECT_EQ (match (1011.25f, 0), 1011.25);

    // Too narrow for the coarse search, and then without a peak at all.
    EXPECT_EQ (match (1095.0f, 12), 1100.0);
    EXPECT_EQ (match (1011.0f, 60), 1011.0);
}

TEST (PitchSimilarityDetector, HearsWhatCameBeforeAClearAsSilence)
{
    // Twenty blocks were recorded since the clear: the reference, the candidates or both lie across that.
    const std::tuple<SimilarityDetector::Reference, float, int> cases[] = {
        { { 100, 600 }, 1011.25f, 1024 },
        { { 2000, 600 }, 100.0f, 512 },
        { { 1000, 1024 }, 900.5f, 1024 },
        { { 2000, 600 }, 2500.0f, 1024 },
    };

    for (const auto& [reference, shortest, range] : cases)
    {
        SCOPED_TRACE (testing::Message() << reference.delay << ", " << shortest << ", " << range);
        std::vector<FixedPoint> matches;

        for (const auto gainBefore : { 1.0f, 0.0f })
        {
            MinMaxPyramid recording (4000, 1, SimilarityDetector::getSampleRing (4000));
            SimilarityDetector detector (recording);
            recordSwell (recording, 60, gainBefore);
            recording.clear();
            recordSwell (recording, 20);
            matches.push_back (detector.findMatch (reference, toFixedPoint (shortest), range));
        }

        EXPECT_EQ (matches[0], matches[1]);
    }
}
} // namespace
} // namespace kiv::pitch
