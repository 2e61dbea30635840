/*
 * Computes the three lookup tables in double precision during static initialisation, then narrows
 * the results to the types of their entries.
 */
#include "core/dsp/FastMath.h"

#include <cmath>
#include <numbers>

namespace kiv
{
namespace
{
template <typename Entry, size_t size, typename Function>
std::array<Entry, size> tabulate (Function entryAt)
{
    std::array<Entry, size> table {};

    for (size_t i = 0; i < size; ++i)
        table[i] = static_cast<Entry> (entryAt (static_cast<double> (i)));

    return table;
}

SineTableEntry makeSineEntry (double index)
{
    constexpr auto angleStep = 2.0 * std::numbers::pi / 1024.0;
    const auto value = std::sin (index * angleStep);
    return { static_cast<float> (value), static_cast<float> (std::sin ((index + 1.0) * angleStep) - value) };
}
} // namespace

const std::array<SineTableEntry, 1025> sineTable = tabulate<SineTableEntry, 1025> (makeSineEntry);

// The cast drops the fraction: entry 4096 is the square root of 2 times 2^23, stored as 11863283.
// Bit 23 is set in every entry, and fastExp2 masks it off.
const std::array<uint32_t, 8192> fastExp2Table =
    tabulate<uint32_t, 8192> ([] (double i) { return std::exp2 (i / 8192.0) * 0x1p23; });

const std::array<int32_t, 1024> fastLog2Table =
    tabulate<int32_t, 1024> ([] (double i) { return std::log2 (1.0 + i / 1024.0) * 0x1p23; });
} // namespace kiv
