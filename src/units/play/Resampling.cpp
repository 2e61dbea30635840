#include "units/play/Resampling.h"

#include "core/dsp/Float4.h"
#include "core/dsp/Interpolation.h"

namespace kiv::play
{
namespace
{
/** The weights of each output sample's four neighbours, with its gain folded in. The channels share them. */
struct Taps
{
    Taps (FixedPoint position, FixedPoint step, const Block& gains) noexcept
    {
        auto fraction = static_cast<uint32_t> (position);

        for (size_t i = 0; i < blockSize; ++i, fraction += static_cast<uint32_t> (step))
        {
            // Cut to what a float holds, and signed, because only that conversion vectorises.
            const CubicWeights weights (static_cast<float> (static_cast<int32_t> (fraction >> 8)) * 0x1p-24f);
            w0[i] = weights.w0 * gains[i];
            w1[i] = weights.w1 * gains[i];
            w2[i] = weights.w2 * gains[i];
            w3[i] = weights.w3 * gains[i];
        }
    }

    Block w0, w1, w2, w3;
};

void addChannel (const float* samples, FixedPoint position, FixedPoint step, const Taps& taps, float* output,
                 size_t count) noexcept
{
    const auto nextNeighbours = [&] { return samples + (std::exchange (position, position + step) >> 32); };
    size_t i = 0;

    for (; i + Float4::size <= count; i += Float4::size)
    {
        auto y0 = Float4::load (nextNeighbours());
        auto y1 = Float4::load (nextNeighbours());
        auto y2 = Float4::load (nextNeighbours());
        auto y3 = Float4::load (nextNeighbours());
        transpose (y0, y1, y2, y3);

        const auto value = (y0 * Float4::load (&taps.w0[i]) + y1 * Float4::load (&taps.w1[i]))
                           + (y2 * Float4::load (&taps.w2[i]) + y3 * Float4::load (&taps.w3[i]));
        (Float4::load (output + i) + value).store (output + i);
    }

    for (; i < count; ++i)
    {
        const auto* y = nextNeighbours();
        output[i] += (y[0] * taps.w0[i] + y[1] * taps.w1[i]) + (y[2] * taps.w2[i] + y[3] * taps.w3[i]);
    }
}
} // namespace

void addResampled (Source& source, FixedPoint position, FixedPoint step, const Block& gains, size_t firstOutput,
                   size_t count) noexcept
{
    const Taps taps (position, step, gains);
    const auto* const* channel = source.samples.getArrayOfReadPointers();

    for (auto& output : source.scratch)
        addChannel (*channel++, position, step, taps, output.data() + firstOutput, count);
}
} // namespace kiv::play
