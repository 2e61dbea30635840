#include "units/comb/DelayLine.h"

#include "core/dsp/Prefetch.h"

#include <algorithm>

namespace kiv::comb
{
DelayLine::DelayLine (float longestDelaySamples, int seed)
    : length ((static_cast<int> (longestDelaySamples) / blockSize + 3) * blockSize),
      blockSlot (seed * blockSize % length),
      storage (static_cast<size_t> (margin + length))
{
}

void DelayLine::beginBlock() noexcept
{
    blockSlot += blockSize;

    if (blockSlot == length)
    {
        blockSlot = 0;
        std::copy (storage.end() - margin, storage.end(), storage.begin());
    }

    const auto nextBlockSlot = blockSlot + blockSize == length ? 0 : blockSlot + blockSize;
    prefetch (getSlots() + nextBlockSlot, blockSize);
}

void DelayLine::read (const Block& delays, Block& output) noexcept
{
    for (size_t i = 0; i < output.size(); ++i)
    {
        const auto whole = static_cast<int> (delays[i]);
        const auto* older = getSamplesFrom (blockSlot + static_cast<int> (i) - whole - 1);
        output[i] = interpolateLinear (older[1], older[0], delays[i] - static_cast<float> (whole));
    }
}

void DelayLine::read (float delay, Block& output) noexcept
{
    const auto steady = readSteadily (delay);

    for (size_t i = 0; i < output.size(); i += Float4::size)
        steady.fourFrom (i).store (&output[i]);
}

DelayLine::SteadyRead DelayLine::readSteadily (float delay) noexcept
{
    const auto whole = static_cast<int> (delay);
    return { getSamplesFrom (blockSlot - whole - 1), delay - static_cast<float> (whole) };
}
} // namespace kiv::comb
