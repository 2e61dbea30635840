/*
 * Keeps the recent past in a ring that moves on by whole blocks. In each block beginBlock comes
 * first, then silenceForgotten, and only then the reads and writes, since both of the latter use
 * the slot that beginBlock sets.
 */
#include "units/comb/DelayLine.h"

#include "core/dsp/Prefetch.h"

#include <algorithm>

namespace kiv::comb
{
DelayLine::DelayLine (float longestDelaySamples, int seed)
    : length ((static_cast<int> (longestDelaySamples) / blockSize + 3) * blockSize),
      blockSlot (seed * blockSize % length),
      storage (static_cast<size_t> (margin + length)),
      fresh (length)
{
}

void DelayLine::beginBlock() noexcept
{
    blockSlot += blockSize;

    if (blockSlot == length)
    {
        blockSlot = 0;
        // Refreshes the margin before the new block overwrites slot 0 onwards, so reads reaching
        // back from there find the ring's end.
        std::copy (storage.end() - margin, storage.end(), storage.begin());
    }

    const auto nextBlockSlot = blockSlot + blockSize == length ? 0 : blockSlot + blockSize;
    prefetch (getSlots() + nextBlockSlot, blockSize);
    fresh.add (blockSize);
}

void DelayLine::silenceForgotten (float shortestDelay, float longestDelay) noexcept
{
    // Counted from the end of the block, a read at a delay reaches from that delay, at the block's last sample, to the
    // block and the interpolation's three neighbours further back, at its first; with one more each way for rounding.
    constexpr auto reachBefore = 2, reachAfter = blockSize + 4;
    const auto limit = static_cast<float> (length);
    // Clamped before the conversion, because a float outside the range of int has no defined
    // result.
    const auto shortest = static_cast<int> (std::clamp (shortestDelay, 0.0f, limit));
    const auto longest = static_cast<int> (std::clamp (longestDelay, 0.0f, limit));

    fresh.silenceForgotten (shortest - reachBefore, longest + reachAfter,
                            [this] (int first, int last) { silence (first, last); });
}

// Age 0 is the last sample of the current block. Take a length of 192, blocks of 32, blockSlot 0
// and ages 0 to 40: the slot is 31 - 40 = -9, which wraps to 183. The first pass clears 183 to 191
// and their copies at -9 to -1, the second 0 to 31.
void DelayLine::silence (int firstAge, int lastAge) noexcept
{
    const auto newestSlot = blockSlot + blockSize - 1;
    auto slot = newestSlot - lastAge;

    if (slot < 0)
        slot += length;

    for (auto remaining = lastAge - firstAge + 1; remaining > 0; slot = 0)
    {
        const auto count = std::min (remaining, length - slot);
        std::fill_n (getSlots() + slot, count, 0.0f);

        // The copy of the ring's end in the margin.
        if (slot + count > length - margin)
        {
            const auto first = std::max (slot, length - margin);
            std::fill_n (getSlots() + first - length, slot + count - first, 0.0f);
        }

        remaining -= count;
    }
}

void DelayLine::read (const Block& delays, Block& output) noexcept
{
    for (size_t i = 0; i < output.size(); ++i)
    {
        const auto whole = static_cast<int> (delays[i]);
        // A delay of 2.25 mixes the sample 2 back, older[1], with the one 3 back, older[0], by the
        // fraction 0.25.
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

// One pointer and one fraction serve the whole block. A loop that writes the block four samples at
// a time finds only finished samples if the delay is at least 4.
DelayLine::SteadyRead DelayLine::readSteadily (float delay) noexcept
{
    const auto whole = static_cast<int> (delay);
    return { getSamplesFrom (blockSlot - whole - 1), delay - static_cast<float> (whole) };
}
} // namespace kiv::comb
