/*
 * Compares GrainPair, which reads two channels a block at a time, with a plain loop that computes
 * every sample of one channel by the same rules. Both start from the same state and get the same
 * delay, length and tape movement, and neither is reset between settings, so an error in the
 * carried state shows up later too.
 */
#include "units/time/GrainPair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kiv::time
{
namespace
{
/** The grains one sample at a time, with none of the short cuts. */
struct PlainGrains
{
    Block read (FixedPoint target, float length, const TapeMotion& tape, const DelayBuffer& line)
    {
        // Spreads the way to the target over the block and never aims below 65 samples. What the
        // division drops is made up in the next block, since the step is computed anew from where
        // the delay stands.
        const auto glide = (std::max (target, 65 * fixedOne) - delay) / blockSize;
        Block output;
        FixedPoint offset = 0;

        for (auto& sample : output)
        {
            // A full phase starts a new grain. The faster of the two rates counts, so a short
            // grain is not held up by a long one.
            if ((phase += std::max (increment, previousIncrement)) >= fixedOne)
            {
                phase -= fixedOne;
                older = newer;
                // Starts at least a grain's length and one sample behind, even if the delay asks
                // for less.
                newer = std::max (toFixedPoint (length) + fixedOne, delay) + offset;
                previousIncrement = increment;
                // A length of 2 gives 2^32 - 1, which needs the 64-bit type.
                increment = 2 * static_cast<int64_t> (2.0f / length * 0x1p31f) - 1;
            }

            // The weight runs from the older grain to the newer one. When the phase wraps, the
            // newer takes the older's place just as the weight falls back to 0, so the sound does
            // not jump.
            sample = interpolateLinear (line.readCubic (older + tape.fraction), line.readCubic (newer + tape.fraction),
                                        smoothstep (fractionalPart (phase)));
            newer -= fixedOne;
            older -= fixedOne;
            delay += glide;
            offset += tape.step;
        }

        // Takes the tape's movement over the block out of both positions, which carry over to the
        // next call.
        newer -= offset;
        older -= offset;
        return output;
    }

    FixedPoint newer = 1000 * fixedOne, older = newer, delay = newer;
    // One step short of full, so the very first sample begins a grain.
    int64_t phase = fixedOne - 1, increment = phase, previousIncrement = phase;
};

TEST (GrainPair, MatchesThePlainLoopAtAnyDelayGrainAndSpeed)
{
    // The fixed seed makes a failing setting come up again in the next run.
    std::mt19937 random (1);
    std::uniform_real_distribution<float> uniform;
    const auto oneOf = [&] (auto... values) { return std::array { values... }[random() % sizeof...(values)]; };

    TapeWriter writer (2);
    DynArray<DelayBuffer> lines (2, DelayBuffer (3001));
    GrainPair grains (1000.0f);
    std::array<PlainGrains, 2> plain;

    for (int setting = 0; setting < 300; ++setting)
    {
        const auto delay = toFixedPoint (oneOf (0.0f, 700.0f, 2500.0f * uniform (random)));
        const auto length = oneOf (2.0f, 2.0f + 100.0f * uniform (random), 2.0f + 2000.0f * uniform (random));
        const auto speed = oneOf (0.0f, 1.0f, 1.0f, uniform (random));

        for (int block = 0; block < 20; ++block)
        {
            std::array<Block, 2> blocks;

            for (auto& channel : blocks)
                std::ranges::generate (channel, [&] { return uniform (random); });

            const auto tape = writer.process (blocks, speed);

            // The tape must be written before either side reads, and before grains.read overwrites
            // the blocks with its output.
            for (size_t channel = 0; channel < 2; ++channel)
                lines[channel].write (std::span (blocks[channel]).first (static_cast<size_t> (tape.numSamples)));

            grains.read (delay, length, tape, lines, blocks);

            for (size_t channel = 0; channel < 2; ++channel)
            {
                const auto expected = plain[channel].read (delay, length, tape, lines[channel]);

                for (size_t i = 0; i < blockSize; ++i)
                    ASSERT_NEAR (blocks[channel][i], expected[i], 1.0e-5f) << "setting " << setting;
            }
        }
    }
}
} // namespace
} // namespace kiv::time
