#include "units/comb/Coefficients.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/FastMath.h"
#include "core/dsp/Interpolation.h"
#include "core/dsp/Notes.h"

namespace kiv::comb
{
namespace
{
constexpr float endlessDecaySeconds = 20.0f;
constexpr float longestDelaySamples = 262144.0f;
constexpr float lowestQ = 0.0002f;
constexpr float maxAllpassCoefficient = 0.618f;
constexpr float maxTapFraction = 0.4945f;

/** A whole delay needs no interpolation, which would damp the loop. It is worth up to 2 cents of tuning. */
float roundIfInTune (float delaySamples) noexcept
{
    constexpr int twoCents = 13981;
    const auto rounded = static_cast<float> (static_cast<int> (delaySamples + 0.5f));
    return std::abs (fastLog2 (rounded / delaySamples)) < twoCents ? rounded : delaySamples;
}

/** The gain for each pass that takes the loop down by 60 dB in the decay time. */
float getFeedback (float hertz, float decaySeconds) noexcept
{
    return decaySeconds >= endlessDecaySeconds ? 1.0f : decibelsToGain (-60.0f / (hertz * decaySeconds));
}
} // namespace

Coefficients Coefficients::from (const DisplayValues& values, float sampleRate) noexcept
{
    const auto hertz = noteToHertz (values.pitchNote);
    const auto frequency = hertz / sampleRate;

    // The loop is four samples longer than its two delays together.
    const auto budget = std::max (2.0f, 1.0f / frequency - 2.0f);
    const auto allpassDelay = roundIfInTune ((values.inharmonicity * 0.5f + 0.5f) * budget);
    const auto mainDelay = roundIfInTune (std::clamp (budget - allpassDelay - 2.0f, 0.5f, longestDelaySamples));
    const auto dampingSquared = values.damping * values.damping;

    return { .gain = decibelsToGain (values.gainDecibels, silenceAt16Bits),
             .spread = values.spread,
             .feedback = getFeedback (hertz, values.decaySeconds),
             .mainDelaySamples = mainDelay,
             .frequency = frequency,
             .dampingQ = dampingSquared * dampingSquared + lowestQ,
             .allpassCoefficient = maxAllpassCoefficient * values.inharmonicity,
             .allpassDelaySamples = allpassDelay,
             .tapFraction = smoothstep (std::sqrt (values.position)) * maxTapFraction,
             .predelaySamples = std::min (sampleRate * values.predelaySeconds, longestDelaySamples) };
}
} // namespace kiv::comb
