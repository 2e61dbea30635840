#include "units/gain/Taps.h"

#include <algorithm>

namespace kiv::gain
{
namespace
{
constexpr int fractionBits = 12;
constexpr int stepsPerSample = 1 << fractionBits;

/** The kernels take their points from the oldest to the newest. */
struct Linear
{
    static constexpr int numPoints = 2;

    static float apply (const float* y, float fraction) noexcept { return interpolateLinear (y[1], y[0], fraction); }
};

/** These coefficients are not the textbook's Lagrange ones in the odd orders; they are part of the unit's sound. */
struct SixPoint
{
    static constexpr int numPoints = 6;

    static float apply (const float* y, float fraction) noexcept
    {
        const auto z = fraction - 0.5f;
        const auto even1 = y[5] + y[0], odd1 = y[5] - y[0];
        const auto even2 = y[4] + y[1], odd2 = y[4] - y[1];
        const auto even3 = y[3] + y[2], odd3 = y[3] - y[2];

        const auto c0 = 3.0f / 256 * even1 - 25.0f / 256 * even2 + 75.0f / 128 * even3;
        const auto c1 = -3.0f / 128 * odd1 + 61.0f / 384 * odd2 - 87.0f / 64 * odd3;
        const auto c2 = -5.0f / 96 * even1 + 13.0f / 32 * even2 - 17.0f / 48 * even3;
        const auto c3 = 5.0f / 48 * odd1 - 11.0f / 16 * odd2 + 37.0f / 24 * odd3;
        const auto c4 = 1.0f / 48 * even1 - 1.0f / 16 * even2 + 1.0f / 24 * even3;
        const auto c5 = -1.0f / 24 * odd1 + 5.0f / 24 * odd2 - 5.0f / 12 * odd3;
        return ((((c5 * z + c4) * z + c3) * z + c2) * z + c1) * z + c0;
    }
};

float getFraction (int steps) noexcept { return static_cast<float> (steps & (stepsPerSample - 1)) / stepsPerSample; }

template <typename Kernel>
Block readTap (DelayBuffer& ring, const Ramp& delaySamples, float ratio) noexcept
{
    const auto getSteps = [&] (int index)
    { return static_cast<int> (delaySamples.at (index) * ratio * stepsPerSample); };

    // Where the newest of a sample's points lies; the others are older.
    const auto getNewestPoint = [] (int index, int steps) { return blockSize - index + (steps >> fractionBits); };
    const auto getPoints = [&] (int index, int steps)
    { return ring.getSamplesFrom (getNewestPoint (index, steps) + Kernel::numPoints - 1); };

    // The delay moves in a straight line, so the whole parts stray by less than a sample from the line through the
    // ends, either way.
    if (ring.holdsForgotten())
    {
        const auto first = getNewestPoint (0, getSteps (0));
        const auto last = getNewestPoint (blockSize - 1, getSteps (blockSize - 1));
        ring.silenceForgotten (std::min (first, last) - 1, std::max (first, last) + 1 + Kernel::numPoints - 1);
    }

    Block tap;

    // A delay at rest reads one run of samples at one fraction, which vectorises.
    if (const auto steps = getSteps (0); steps == getSteps (blockSize - 1))
    {
        const auto* points = getPoints (0, steps);

        for (size_t i = 0; i < tap.size(); ++i)
            tap[i] = Kernel::apply (points + i, getFraction (steps));

        return tap;
    }

    for (auto index = 0; index < blockSize; ++index)
    {
        const auto steps = getSteps (index);
        tap[static_cast<size_t> (index)] = Kernel::apply (getPoints (index, steps), getFraction (steps));
    }

    return tap;
}
} // namespace

Block readDirectTap (DelayBuffer& ring, const Ramp& delaySamples) noexcept
{
    return readTap<SixPoint> (ring, delaySamples, 1.0f);
}

Block readReflectionTap (DelayBuffer& ring, const Ramp& delaySamples, float ratio) noexcept
{
    return readTap<Linear> (ring, delaySamples, ratio);
}
} // namespace kiv::gain
