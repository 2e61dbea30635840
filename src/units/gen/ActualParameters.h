#pragma once

#include "units/gen/Waveshape.h"

namespace kiv::gen
{
struct ParameterValues;

/** What a generator's oscillator and follower aim at during one block. */
struct ActualParameters
{
    static ActualParameters from (const ParameterValues&, float sampleRate) noexcept;

    /** Cycles per sample, at most 0.5. */
    float frequency = 0.0f;

    float followAmount = 0.0f;
    float bandwidth = 0.0f;

    /** One over the follower's time in samples; infinite when it reacts at once. */
    float reactivityCoefficient = 0.0f;

    float spread = 0.0f;
    bool ducking = false;

    /** Linear. */
    PerWaveshape<float> gains {};

    /** The sine's phase-modulation index, the triangle's breakpoint, the rectangle's pulse width and the noise's morph.
     */
    PerWaveshape<float> timbres {};
};
} // namespace kiv::gen
