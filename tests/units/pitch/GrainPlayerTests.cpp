/*
 * Checks GrainPlayer's block rendering against a plain renderer that works sample by sample. Both
 * read the same ring and get the same grain states, one through switchAt and the other by
 * assignment at the same sample. Each block is written before either renders, since delays count
 * back from the ring's end.
 */
#include "support/Signals.h"
#include "units/pitch/GrainPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kiv::pitch
{
namespace
{
/** Renders one sample at a time, straight from the definition of a grain. */
float playPlainly (GrainPlayer::State& grain, const DelayBuffer& ring)
{
    if (! grain.isSounding())
        return 0.0f;

    // Phase is a 32-bit fraction of the grain: 0 gives level 0, and 1u << 31, halfway, gives 1.
    const auto level = 0.5 - 0.5 * std::cos (2.0 * std::numbers::pi * grain.phase * 0x1p-32);
    const auto sample = static_cast<float> (level) * ring.readCubic (grain.delay);
    grain.phase += grain.step;
    grain.delay += grain.speed;
    return sample;
}

TEST (PitchGrainPlayer, SwitchesAtTheExactSampleAndReadsAcrossTheWrapAtAnySpeed)
{
    // So short a ring wraps often, and the fast grains run through it in both directions.
    std::vector rings { DelayBuffer (1500, GrainPlayer::ringSpan) };
    const auto input = test::generate (test::noise(), blockSize * 2000);

    GrainPlayer player;
    GrainPlayer::State plain;

    for (int block = 0; block < 2000; ++block)
    {
        rings[0].write (std::span (input).subspan (static_cast<size_t> (block * blockSize), blockSize));

        const auto number = block / 3;
        // An offset of blockSize means no switch: block 9 switches at sample 3, blocks 10 and 11
        // do not.
        const auto offset = block % 3 == 0 ? number % blockSize : blockSize;
        const GrainPlayer::State next { .delay = toFixedPoint (static_cast<float> (number % 31) * 47.3f - 100.0f),
                                        .speed = toFixedPoint (
                                            std::array { -16.0f, -1.0f, -0.37f, 0.0f, 2.9f, 8.0f, -5.1f }[number % 7]),
                                        .writeTerm = number % 5 == 0 ? 0 : fixedOne,
                                        .phase = number % 3 == 0 ? 1u << 31 : 0u,
                                        .step = 0xffffffffu / static_cast<uint32_t> (5 + number % 11 * 37) };

        if (offset < blockSize)
            player.switchAt (offset, next);

        std::array<Block, 1> output {};
        player.render (rings, output);
        // The write has moved the ring's end on by a block, so a grain with a writeTerm of one
        // must look that much further back.
        plain.delay += blockSize * plain.writeTerm;

        for (int i = 0; i < blockSize; ++i)
        {
            if (i == offset)
            {
                plain = next;
                plain.delay += (blockSize - i) * plain.writeTerm;
            }

            ASSERT_NEAR (output[0][static_cast<size_t> (i)], playPlainly (plain, rings[0]), 1.0e-5f)
                << block << ", " << i;
        }
    }
}
} // namespace
} // namespace kiv::pitch
