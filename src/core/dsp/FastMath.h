#pragma once

#include "core/dsp/Float4.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// Cheap approximations whose small errors are part of how the units sound.
// The tables are filled when the program loads: static initialisers must not use them.

namespace kiv
{
struct SineTableEntry
{
    float value;
    float difference;
};

/** One cycle in 1024 intervals, each with the difference to the next. */
extern const std::array<SineTableEntry, 1025> sineTable;

/** 2^(i / 8192) and log2 (1 + i / 1024), both with 23 fractional bits. */
extern const std::array<uint32_t, 8192> fastExp2Table;
extern const std::array<int32_t, 1024> fastLog2Table;

/** The sine of a phase whose whole range is one cycle. */
inline float fastSine (uint32_t phase) noexcept
{
    const auto& entry = sineTable[phase >> 22];
    return entry.value + static_cast<float> (phase & 0x3fffffu) * 0x1p-22f * entry.difference;
}

/** The sines of four phases, each as fastSine gives it. */
inline Float4 fastSines (const uint32_t* phases) noexcept
{
#if KIV_USE_SSE2
    const auto bits = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (phases));
    const Float4 fractions (_mm_cvtepi32_ps (_mm_and_si128 (bits, _mm_set1_epi32 (0x3fffff))));

    // Each entry is a pair of floats: two pairs fill a vector, and shuffles part the values from the differences. An
    // index has ten bits, so it is the low half of its lane.
    const auto indices = _mm_srli_epi32 (bits, 22);
    const auto pair = [] (int index)
    { return reinterpret_cast<const __m64*> (&sineTable[static_cast<size_t> (index)]); };
    const auto first = _mm_loadh_pi (_mm_loadl_pi (_mm_setzero_ps(), pair (_mm_extract_epi16 (indices, 0))),
                                     pair (_mm_extract_epi16 (indices, 2)));
    const auto second = _mm_loadh_pi (_mm_loadl_pi (_mm_setzero_ps(), pair (_mm_extract_epi16 (indices, 4))),
                                      pair (_mm_extract_epi16 (indices, 6)));
    const Float4 values (_mm_shuffle_ps (first, second, _MM_SHUFFLE (2, 0, 2, 0)));
    const Float4 differences (_mm_shuffle_ps (first, second, _MM_SHUFFLE (3, 1, 3, 1)));
    return values + fractions * 0x1p-22f * differences;
#else
    return { fastSine (phases[0]), fastSine (phases[1]), fastSine (phases[2]), fastSine (phases[3]) };
#endif
}

/** 2^x, rounded down to a step of 1/8192 of an octave. */
inline float fastExp2 (float x) noexcept
{
    const auto bits = static_cast<uint32_t> ((std::clamp (x, -127.0f, 127.0f) + 127.0f) * 0x1p23f);
    return std::bit_cast<float> ((bits & 0xff800000u) | (fastExp2Table[(bits >> 10) & 8191u] & 0x7fffffu));
}

/** The base-2 logarithm of a positive number with 23 fractional bits, from the top 10 bits of its mantissa. */
inline int32_t fastLog2 (float x) noexcept
{
    const auto bits = std::bit_cast<uint32_t> (x);
    const auto exponent = static_cast<int32_t> ((bits >> 23) & 255u) - 127;
    return exponent * (1 << 23) + fastLog2Table[(bits >> 13) & 1023u];
}

/** 1 / sqrt (x) to about five digits; large but finite at 0. */
inline float fastInverseSqrt (float x) noexcept
{
    auto y = std::bit_cast<float> (0x5f3759dfu - (std::bit_cast<uint32_t> (x) >> 1));
    y *= 1.5f - 0.5f * x * y * y;
    return y * (1.5f - 0.5f * x * y * y);
}
} // namespace kiv
