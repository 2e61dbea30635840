/*
 * Runs a block in place through a recirculating delay, whose contents and position carry over to
 * the next block.
 */
#include "units/gain/Allpass.h"

#include <algorithm>

namespace kiv::gain
{
void Allpass::process (Block& block) noexcept
{
    // Each pass ends where the block or the loop does, so the inner loop needs no wrap: from
    // position 470 of 481, 64 samples go as 11, then 53.
    for (size_t start = 0; start < block.size();)
    {
        const auto count = std::min (block.size() - start, loop.size() - position);
        auto* samples = block.data() + start;
        auto* slots = loop.data() + position;

        for (size_t i = 0; i < count; ++i)
        {
            const auto delayed = slots[i];
            const auto fed = samples[i] - gain * delayed;
            slots[i] = fed;
            samples[i] = gain * fed + delayed;
        }

        start += count;
        position = position + count == loop.size() ? 0 : position + count;
    }
}

void Allpass::clear() noexcept
{
    std::ranges::fill (loop, 0.0f);
    position = 0;
}
} // namespace kiv::gain
