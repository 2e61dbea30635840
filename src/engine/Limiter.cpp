/*
 * Lowers all channels by one gain as soon as a sample would exceed full scale, holds that gain,
 * then lets it return exponentially to 1.
 */
#include "engine/Limiter.h"

#include <algorithm>
#include <cmath>

namespace kiv::common
{
namespace
{
/** Where the release is over and the samples pass untouched again. */
constexpr double almostUnity = 1.0 - 1.0e-5;

bool exceedsFullScale (const Block& block) noexcept
{
    auto count = 0;

    for (const auto sample : block)
        count += std::abs (sample) > 1.0f ? 1 : 0;

    return count > 0;
}
} // namespace

Limiter::Limiter (float sampleRate)
    : holdSamples (static_cast<int> (sampleRate * holdSeconds)),
      releaseCoefficient (1.0 - std::exp (-1.0 / (sampleRate * releaseSeconds)))
{
}

void Limiter::process (std::span<Block> channels, bool enabled) noexcept
{
    // Skipping is allowed only at a gain of exactly 1; otherwise a release would stop halfway.
    if (gain == 1.0 && ! (enabled && std::ranges::any_of (channels, exceedsFullScale)))
        return;

    for (size_t i = 0; i < blockSize; ++i)
    {
        auto peak = 0.0f;

        if (enabled)
            for (const auto& channel : channels)
                peak = std::max (peak, std::abs (channel[i]));

        // In double precision, the loudest sample times its reciprocal rounds to exactly 1.
        const auto sampleGain = nextGain (peak);

        for (auto& channel : channels)
            channel[i] = static_cast<float> (channel[i] * sampleGain);
    }
}

// A peak of 2 at unity gives a gain of 0.5 at once, and a peak of 3 during the hold lowers it to
// 1/3 and restarts the hold. The release only approaches 1, so close to it the gain is set to
// exactly 1.
double Limiter::nextGain (float peak) noexcept
{
    if (holdRemaining > 0)
        --holdRemaining;
    else
        gain = gain > almostUnity ? 1.0 : gain + (1.0 - gain) * releaseCoefficient;

    if (peak * gain > 1.0)
    {
        gain = 1.0 / peak;
        holdRemaining = holdSamples;
    }

    return gain;
}
} // namespace kiv::common
