/*
 * Collects blocks into a hop, windows the last two hops into a frame, and adds each processed
 * frame to the second half of the one before. When collect reports a full hop, the frame has to be
 * taken and overlap-added before handOut, which reads at the position that collect has already
 * advanced.
 */
#include "units/band/WeightedOverlapAddFft.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace kiv
{
using Vectors = juce::FloatVectorOperations;

void WeightedOverlapAddFft::processFlat (Block& block, float gain) noexcept
{
    if (collect (block))
    {
        takeFrame();
        // No transform has scaled the frame, so the gain goes in without the division by frameSize
        // that resynthesise needs.
        overlapAdd (gain);
    }

    handOut (block);
}

void WeightedOverlapAddFft::reset() noexcept
{
    input.fill (0.0f);
    output.fill (0.0f);
    position = 0;
}

bool WeightedOverlapAddFft::collect (const Block& block) noexcept
{
    std::ranges::copy (block, input.begin() + hopSize + position);
    position = (position + blockSize) % hopSize;
    return position == 0;
}

void WeightedOverlapAddFft::takeFrame() noexcept
{
    Vectors::multiply (frame.data(), input.data(), window.values.data(), frameSize);
    // The newer hop becomes the older half of the next frame; the second half is then overwritten
    // block by block.
    Vectors::copy (input.data(), input.data() + hopSize, hopSize);
}

WeightedOverlapAddFft::Spectrum WeightedOverlapAddFft::analyse() noexcept
{
    takeFrame();
    fft->transformOrdered (frame.data(), frame.data(), RealFft::Direction::forward);
    return Spectrum (reinterpret_cast<std::complex<float>*> (frame.data()), numBins);
}

void WeightedOverlapAddFft::resynthesise() noexcept
{
    fft->transformOrdered (frame.data(), frame.data(), RealFft::Direction::backward);
    overlapAdd (1.0f / frameSize);
}

void WeightedOverlapAddFft::overlapAdd (float gain) noexcept
{
    const auto* weights = window.values.data();

    for (size_t early = 0; early < hopSize; ++early)
    {
        const auto late = early + hopSize;
        // Reads the waiting half before the next line overwrites it.
        output[early] = output[late] + frame[early] * gain * weights[early];
        output[late] = frame[late] * gain * weights[late];
    }
}

void WeightedOverlapAddFft::handOut (Block& block) const noexcept
{
    std::copy_n (output.begin() + position, blockSize, block.begin());
}
} // namespace kiv
