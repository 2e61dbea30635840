/*
 * Keeps one generator state for the whole process, which starts from the system's random device,
 * and derives both draws and seeds from it.
 */
#include "core/Random.h"

#include <atomic>
#include <random>

namespace kiv
{
namespace
{
std::atomic<std::uint32_t> randomState { std::random_device()() };
}

std::uint32_t nextRandom() noexcept
{
    const auto next = advanceRandom (randomState.load (std::memory_order_relaxed));
    randomState.store (next, std::memory_order_relaxed);
    return next;
}

// Reads the bits as signed: 0x40000000 gives 0.5 and 0x80000000 gives -1.
float nextBipolarRandom() noexcept { return static_cast<float> (static_cast<std::int32_t> (nextRandom())) * 0x1p-31f; }

std::uint32_t nextSeed() noexcept
{
    // Successive states would start every engine on the same sequence, one step apart.
    auto bits = nextRandom();
    // Each step can be undone, so different states never give the same seed.
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

void seedRandom (std::uint32_t seed) noexcept { randomState.store (seed, std::memory_order_relaxed); }
} // namespace kiv
