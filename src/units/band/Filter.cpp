/*
 * Runs one channel through the overlap-add transform, multiplying each bin by that channel's gain
 * from the BinGains it is given.
 */
#include "units/band/Filter.h"

namespace kiv::band
{
// The fade advances by the sample: at 48 kHz it lasts 960 samples, a step of 1/960.
Filter::Filter (float sampleRate, size_t channelIndex)
    : channel (channelIndex), fadeStep (1.0f / (fadeSeconds * sampleRate))
{
}

void Filter::process (Block& block, const BinGains& gains) noexcept
{
    // Fading comes before the transform, so the frames after a reset are built from input that
    // rises from 0.
    if (fadeLevel < 1.0f)
        fadeIn (block);

    const auto& row = gains.getRow (channel);

    if (gains.isFlat (channel))
    {
        // The entries of a flat row are all the same dry gain, so the first stands for the rest.
        overlapAdd.processFlat (block, row.front());
        return;
    }

    overlapAdd.process (block,
                        [&row] (WeightedOverlapAddFft::Spectrum spectrum)
                        {
                            for (size_t bin = 0; bin < spectrum.size(); ++bin)
                                spectrum[bin] *= row[bin];
                        });
}

void Filter::reset() noexcept
{
    fadeLevel = 0.0f;
    overlapAdd.reset();
}

void Filter::fadeIn (Block& block) noexcept
{
    for (auto& sample : block)
    {
        sample *= fadeLevel;
        fadeLevel = std::min (fadeLevel + fadeStep, 1.0f);
    }
}
} // namespace kiv::band
