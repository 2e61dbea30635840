#pragma once

#include <cstdint>

namespace kiv
{
/** One step of the linear congruential generator behind every random engine of the system. */
constexpr std::uint32_t advanceRandom (std::uint32_t state) noexcept { return state * 1664525u + 1013904223u; }

/** The next state of the process-wide generator. Any thread. */
std::uint32_t nextRandom() noexcept;

/** A draw from the process-wide generator, uniform in -1 to 1. Any thread. */
float nextBipolarRandom() noexcept;

/** A seed for an engine with a generator of its own, whose sequence is unrelated to any other's. Any thread. */
std::uint32_t nextSeed() noexcept;

/** Restarts the process-wide generator, so that a run can be repeated. */
void seedRandom (std::uint32_t seed) noexcept;
} // namespace kiv
