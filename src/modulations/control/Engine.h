#pragma once

#include "core/dsp/Buffers.h"

namespace kiv::control
{
/** The parameters, in their own units. */
struct ParameterValues
{
    float amp, delay, smooth, skew, loop;
    bool running;
};

/** What drives one step of an engine. */
struct Settings
{
    Settings (const ParameterValues& values, float stepsPerSecond) noexcept;

    float input;
    float riseCoefficient, fallCoefficient;
    float delaySteps;
    float loopGain;
    bool running;
};

/** Delays, loops and smooths a value. It allocates when it is made, and never again. One thread at a time. */
struct Engine
{
    static constexpr float longestDelaySeconds = 20.0f;

    explicit Engine (float stepsPerSecond);

    /** Advances one step and returns a value from -0.5 to 0.5. */
    float next (const Settings& settings) noexcept;

private:
    /** A one-pole smoother that rises and falls at different speeds. */
    struct SlewStage
    {
        float next (float input, const Settings& settings) noexcept;

        float state = 0.0f;
    };

    float readHistory (float stepsAgo) const noexcept;

    DynArray<float> history;
    std::size_t newest = 0;
    float held = 0.0f;
    float delayed = 0.0f;
    SlewStage firstStage, secondStage;
};
} // namespace kiv::control
