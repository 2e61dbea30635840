#pragma once

#include "units/gen/Waveshape.h"

namespace kiv
{
struct Document;
}

namespace kiv::gen
{
/** Every parameter that shapes one generator, each in its own units. */
struct ParameterValues
{
    ParameterValues() = default;

    /** The settings as they stand, without modulation. Message thread. */
    ParameterValues (const Document&, int generatorIndex);

    /** A MIDI note. */
    float frequency = 0.0f;

    float gain = 0.0f;
    float spread = 0.0f;
    float ratio = 0.0f;
    float globalGain = 0.0f;
    float envelopeFollow = 0.0f;
    float bandwidth = 0.0f;
    float reactivity = 0.0f;
    float globalSpread = 0.0f;
    PerWaveshape<float> shapeGains {};
    PerWaveshape<float> shapeMorphs {};
};
} // namespace kiv::gen
