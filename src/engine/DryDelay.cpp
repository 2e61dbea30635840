#include "engine/DryDelay.h"

#include <algorithm>

namespace kiv
{
DryDelay::DryDelay (int delaySamples) : held (static_cast<size_t> (delaySamples), 0.0f) {}

void DryDelay::clear() noexcept
{
    std::ranges::fill (held, 0.0f);
    oldest = 0;
}

void DryDelay::process (std::span<Float> samples) noexcept
{
    if (held.empty())
        return;

    // Each sample changes places with the oldest held one, so the stretch is delayed within its own storage.
    while (! samples.empty())
    {
        const auto count = std::min (samples.size(), held.size() - oldest);
        std::swap_ranges (samples.begin(), samples.begin() + static_cast<std::ptrdiff_t> (count),
                          held.begin() + static_cast<std::ptrdiff_t> (oldest));
        samples = samples.subspan (count);
        oldest = (oldest + count) % held.size();
    }
}

void DryDelay::remember (std::span<const Float> samples) noexcept
{
    if (held.empty())
        return;

    // Only the newest of a long stretch stay.
    if (samples.size() > held.size())
    {
        oldest = (oldest + samples.size() - held.size()) % held.size();
        samples = samples.last (held.size());
    }

    while (! samples.empty())
    {
        const auto count = std::min (samples.size(), held.size() - oldest);
        std::copy_n (samples.begin(), count, held.begin() + static_cast<std::ptrdiff_t> (oldest));
        samples = samples.subspan (count);
        oldest = (oldest + count) % held.size();
    }
}

std::span<const Float> DryDelay::getHeld() noexcept
{
    // Turned so that the oldest comes first, which a later process or remember does not mind.
    std::ranges::rotate (held, held.begin() + static_cast<std::ptrdiff_t> (oldest));
    oldest = 0;
    return held;
}
} // namespace kiv
