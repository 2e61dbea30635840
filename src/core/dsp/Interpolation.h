#pragma once

// Sample is float, or Float4 for four signals at once.

namespace kiv
{
template <typename Sample>
constexpr Sample interpolateLinear (Sample from, Sample to, Sample fraction) noexcept
{
    return from + (to - from) * fraction;
}

/** The Catmull-Rom curve through four neighbouring samples, from y1 (fraction 0) to y2 (fraction 1). */
template <typename Sample>
constexpr Sample interpolateCubic (Sample y0, Sample y1, Sample y2, Sample y3, Sample fraction) noexcept
{
    const Sample c1 = 0.5f * (y2 - y0);
    const Sample c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    const Sample c2 = (y2 - y1) - c1 - c3;
    return ((c3 * fraction + c2) * fraction + c1) * fraction + y1;
}

/** The same curve as a weight for each sample, for reading many points that share one fraction. */
struct CubicWeights
{
    constexpr explicit CubicWeights (float t) noexcept
        : w0 (((1.0f - 0.5f * t) * t - 0.5f) * t),
          w1 ((1.5f * t - 2.5f) * t * t + 1.0f),
          w2 (((2.0f - 1.5f * t) * t + 0.5f) * t),
          w3 (0.5f * (t - 1.0f) * t * t)
    {
    }

    template <typename Sample>
    constexpr Sample apply (Sample y0, Sample y1, Sample y2, Sample y3) const noexcept
    {
        return (w0 * y0 + w1 * y1) + (w2 * y2 + w3 * y3);
    }

    float w0, w1, w2, w3;
};

/** Rises from 0 to 1 as x does, with no slope at either end. */
template <typename Sample>
constexpr Sample smoothstep (Sample x) noexcept
{
    return (3.0f - 2.0f * x) * x * x;
}

/** Like smoothstep, with no curvature at the ends either. */
constexpr float smootherstep (float x) noexcept { return ((6.0f * x - 15.0f) * x + 10.0f) * x * x * x; }
} // namespace kiv
