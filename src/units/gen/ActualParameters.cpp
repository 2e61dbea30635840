#include "units/gen/ActualParameters.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/Interpolation.h"
#include "core/dsp/Notes.h"
#include "units/gen/ParameterValues.h"

#include <algorithm>

namespace kiv::gen
{
namespace
{
constexpr float nyquist = 0.5f;
constexpr float maxModulationIndex = 16.0f;

/** The index shrinks as the pitch rises, which keeps the sidebands below the Nyquist frequency. */
float getModulationIndex (float morph, float frequency) noexcept
{
    return std::min (0.5f / (7.2f * frequency) - 0.1388889f, maxModulationIndex * morph * morph * morph);
}

/** Makes up for the power that the noise's filter takes away. */
float getNoiseMakeUpGain (float morph, float frequency) noexcept
{
    return 0.5f / std::sqrt ((1.0f - morph) * frequency + morph + 0.0001f);
}
} // namespace

ActualParameters ActualParameters::from (const ParameterValues& values, float sampleRate) noexcept
{
    ActualParameters actual;

    const auto unlimited = noteToHertz (values.frequency) * values.ratio / sampleRate;
    const auto frequency = actual.frequency = unlimited < nyquist ? unlimited : nyquist;

    actual.followAmount = values.envelopeFollow * values.envelopeFollow;
    actual.ducking = values.envelopeFollow < 0.0f;
    actual.bandwidth = values.bandwidth;
    actual.reactivityCoefficient = 1.0f / (sampleRate * values.reactivity);
    actual.spread = std::clamp (values.spread + values.globalSpread, 0.0f, 1.0f);

    // One sample is the shortest part of a cycle that a slope or a pulse can take.
    const auto [sine, triangle, rectangle, noise] = values.shapeMorphs;
    actual.timbres = { getModulationIndex (sine, frequency),
                       interpolateLinear (frequency, 0.5f, triangle * triangle * std::sqrt (std::sqrt (triangle))),
                       interpolateLinear (frequency, 0.5f, 1.0f - rectangle), noise * noise };

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
        actual.gains[shape] =
            decibelsToGain (values.shapeGains[shape] + values.gain + values.globalGain, silenceAt16Bits);

    actual.gains[Waveshape::noise] *= getNoiseMakeUpGain (actual.timbres[Waveshape::noise], frequency);
    return actual;
}
} // namespace kiv::gen
