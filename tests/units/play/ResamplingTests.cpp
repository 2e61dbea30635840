/*
 * Compares addResampled, which mixes an interpolated and gain-scaled run of a source into its
 * scratch blocks, with a plain loop that computes one output at a time. Both use the same
 * fixed-point position and step, so rounding of the inputs cannot make them differ.
 */
#include "core/dsp/Interpolation.h"
#include "units/play/Resampling.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kiv::play
{
TEST (PlayResampling, MatchesAScalarCubicForAnyStartLengthAndStep)
{
    constexpr int numSamples = 400;
    juce::AudioBuffer<float> audio (2, numSamples);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            audio.setSample (channel, i, std::sin (0.05f * float (i) * float (channel + 1)) + 0.01f * float (i % 7));

    Source source ({ 48000.0f, 2, 2 }, std::move (audio), nullptr);

    Block gains;

    // The gain differs at each index, so a run that reads its gains from the wrong place is
    // noticed.
    for (size_t i = 0; i < blockSize; ++i)
        gains[i] = 1.0f - float (i) / 100.0f;

    struct Run
    {
        size_t firstOutput, count;
        float position, step;
    };

    // Lengths off the width of a vector, starts anywhere in the block, and steps forwards, backwards and still.
    for (const auto run : { Run { 0, 64, 0.5f, 1.0f }, Run { 3, 5, 1.25f, 0.75f }, Run { 61, 3, 200.0f, 2.3f },
                            Run { 1, 62, 10.1f, 0.37f }, Run { 7, 1, 99.9f, 1.0f }, Run { 2, 57, 300.0f, -1.6f },
                            Run { 0, 6, 42.0f, 0.0f } })
    {
        // A fill other than zero shows that the run is added and not written over, and that
        // outputs outside it stay untouched.
        for (auto& block : source.scratch)
            block.fill (0.5f);

        const auto position = toFixedPoint (run.position), step = toFixedPoint (run.step);
        addResampled (source, position, step, gains, run.firstOutput, run.count);

        for (size_t channel = 0; channel < source.scratch.size(); ++channel)
        {
            const auto* samples = source.samples.getReadPointer (int (channel));

            for (size_t i = 0; i < blockSize; ++i)
            {
                auto expected = 0.5f;

                if (i >= run.firstOutput && i < run.firstOutput + run.count)
                {
                    // Gains count from the start of the run, not of the block: in the run that
                    // begins at output 61, that output takes gains[0].
                    const auto n = i - run.firstOutput;
                    const auto place = position + FixedPoint (n) * step;
                    // Four samples are read from here on, so the whole part may be at most 396 of
                    // 400. The backward run goes from 300 down to 300 - 56 * 1.6 = 210.4.
                    const auto* y = samples + wholePart (place);
                    expected += gains[n] * CubicWeights (fractionalPart (place)).apply (y[0], y[1], y[2], y[3]);
                }

                ASSERT_NEAR (source.scratch[channel][i], expected, 1.0e-5f)
                    << run.firstOutput << ", " << run.count << ", " << run.position << ", " << run.step << ": "
                    << channel << ", " << i;
            }
        }
    }
}
} // namespace kiv::play
