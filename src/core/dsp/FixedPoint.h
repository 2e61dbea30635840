#pragma once

#include <cstdint>

namespace kiv
{
/** A number of samples with 32 fractional bits, so that a position deep in a long delay line is still exact. */
using FixedPoint = int64_t;

inline constexpr FixedPoint fixedOne = FixedPoint { 1 } << 32;

/** Truncates towards zero. The value must lie within the range of an int. */
constexpr FixedPoint toFixedPoint (float samples) noexcept { return static_cast<FixedPoint> (samples * 0x1p32f); }

/** Rounds down, also below zero. */
constexpr int wholePart (FixedPoint position) noexcept { return static_cast<int> (position >> 32); }

constexpr float fractionalPart (FixedPoint position) noexcept
{
    return static_cast<float> (position & (fixedOne - 1)) * 0x1p-32f;
}
} // namespace kiv
