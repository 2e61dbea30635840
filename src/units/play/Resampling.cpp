/*
 * Adds resampled audio to a source's scratch blocks, at positions that hold whole samples above 32
 * bits of fraction. addResampled hands the channels over in pairs, with an odd one on its own at
 * the end. For each such group, addChannels makes four outputs at a time and then the rest one by
 * one. The blocks are added to and not cleared here, so several voices can pile up in them.
 */
#include "units/play/Resampling.h"

#include "core/dsp/Float4.h"
#include "core/dsp/Interpolation.h"

namespace kiv::play
{
namespace
{
/** Where each output sample falls between two source samples. The channels share them. */
Block traceFractions (FixedPoint position, FixedPoint step) noexcept
{
    Block fractions;
    auto fraction = static_cast<uint32_t> (position);

    for (auto& value : fractions)
    {
        // Cut to what a float holds, and signed, because only that conversion vectorises.
        value = static_cast<float> (static_cast<int32_t> (fraction >> 8)) * 0x1p-24f;
        // The carry out of the 32 bits is dropped here, because the places are counted from the
        // full position. With a step of 1.5 from 0 the fractions run 0, 0.5, 0, 0.5 and the places
        // 0, 1, 3, 4.
        fraction += static_cast<uint32_t> (step);
    }

    return fractions;
}

/** The places and fractions are worked out once for all the channels. */
template <size_t numChannels>
void addChannels (const std::array<const float*, numChannels>& channels, const std::array<float*, numChannels>& outputs,
                  FixedPoint position, FixedPoint step, const Block& gains, size_t count) noexcept
{
    const auto fractions = traceFractions (position, step);
    const auto nextPlace = [&] { return std::exchange (position, position + step) >> 32; };
    size_t i = 0;

    for (; i + Float4::size <= count; i += Float4::size)
    {
        const auto fraction = Float4::load (&fractions[i]), gain = Float4::load (&gains[i]);
        const std::array places { nextPlace(), nextPlace(), nextPlace(), nextPlace() };

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            const auto* samples = channels[channel];
            auto y0 = Float4::load (samples + places[0]), y1 = Float4::load (samples + places[1]);
            auto y2 = Float4::load (samples + places[2]), y3 = Float4::load (samples + places[3]);
            // Until here each vector holds four neighbouring samples for one output. The curve
            // needs the first samples of all four outputs in y0, the second ones in y1, and so on.
            transpose (y0, y1, y2, y3);

            auto* output = outputs[channel] + i;
            (Float4::load (output) + interpolateCubic (y0, y1, y2, y3, fraction) * gain).store (output);
        }
    }

    // With a count of 10 the loop above stops at 8, and nextPlace carries on from there for the
    // last two.
    for (; i < count; ++i)
    {
        const auto place = nextPlace();

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            const auto* y = channels[channel] + place;
            outputs[channel][i] += interpolateCubic (y[0], y[1], y[2], y[3], fractions[i]) * gains[i];
        }
    }
}
} // namespace

void addResampled (Source& source, FixedPoint position, FixedPoint step, const Block& gains, size_t firstOutput,
                   size_t count) noexcept
{
    const auto* const* channels = source.samples.getArrayOfReadPointers();
    const auto numChannels = source.scratch.size();
    // Only the outputs are shifted by firstOutput. The gains are read from 0, and firstOutput +
    // count must fit into a block.
    const auto output = [&] (size_t channel) { return source.scratch[channel].data() + firstOutput; };
    size_t channel = 0;

    for (; channel + 2 <= numChannels; channel += 2)
        addChannels<2> ({ channels[channel], channels[channel + 1] }, { output (channel), output (channel + 1) },
                        position, step, gains, count);

    if (channel < numChannels)
        addChannels<1> ({ channels[channel] }, { output (channel) }, position, step, gains, count);
}
} // namespace kiv::play
