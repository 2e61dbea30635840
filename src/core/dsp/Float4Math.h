#pragma once

#include "core/dsp/Float4.h"

#include <numbers>

namespace kiv
{
/** The base-2 logarithm of positive, normal numbers, to the precision of a float. */
inline Float4 vectorLog2 (Float4 x) noexcept
{
#if KIV_USE_SSE2
    // With the mantissa between sqrt (1/2) and sqrt (2), four terms of the series of atanh are enough.
    constexpr int sqrtHalfBits = 0x3f3504f3;
    const auto bits = _mm_castps_si128 (x.lanes);
    const auto exponent = _mm_srai_epi32 (_mm_sub_epi32 (bits, _mm_set1_epi32 (sqrtHalfBits)), 23);
    const Float4 mantissa (_mm_castsi128_ps (_mm_sub_epi32 (bits, _mm_slli_epi32 (exponent, 23))));

    constexpr auto scale = 2.0f * std::numbers::log2e_v<float>;
    const auto z = (mantissa - 1.0f) / (mantissa + 1.0f);
    const auto z2 = z * z;
    return Float4 (_mm_cvtepi32_ps (exponent))
           + z * (scale + z2 * (scale / 3.0f + z2 * (scale / 5.0f + z2 * (scale / 7.0f))));
#else
    return Float4::zip (x, x, [] (float lane, float) { return std::log2 (lane); });
#endif
}

/** 2^x to the precision of a float, with x limited to the exponents of normal numbers. */
inline Float4 vectorExp2 (Float4 x) noexcept
{
    x = min (max (x, -126.0f), 126.0f);

#if KIV_USE_SSE2
    const auto whole = _mm_cvtps_epi32 (x.lanes);
    const auto r = (x - Float4 (_mm_cvtepi32_ps (whole))) * std::numbers::ln2_v<float>;
    const auto r2 = r * r;
    const auto series =
        (1.0f + r)
        + r2 * ((0.5f + r * (1.0f / 6.0f)) + r2 * ((1.0f / 24.0f + r * (1.0f / 120.0f)) + r2 * (1.0f / 720.0f)));
    return series * Float4 (_mm_castsi128_ps (_mm_slli_epi32 (_mm_add_epi32 (whole, _mm_set1_epi32 (127)), 23)));
#else
    return Float4::zip (x, x, [] (float lane, float) { return std::exp2 (lane); });
#endif
}
} // namespace kiv
