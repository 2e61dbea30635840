#pragma once

#include <cstdint>

namespace kiv::agitation
{
/** The parameters, in their own units. */
struct ParameterValues
{
    float amp, freq, ease, periodicity, slant, jitter;
    bool run;
};

/** What drives one step of an engine. */
struct Settings
{
    Settings (const ParameterValues& values, float stepsPerSecond) noexcept;

    /** Steps in one rise and one fall. */
    float cycleLength;
    float halfAmplitude;
    float easeExponent;
    float targetExponent;
    float riseShare;
    float jitter;
    bool run;
};

/** Eases from one random target to the next. The same seed and settings give the same signal. One thread at a time. */
struct Engine
{
    Engine (std::uint32_t seed, const Settings& settings) noexcept;

    /** Advances one step and returns a value within the half amplitude. */
    float next (const Settings& settings) noexcept;

private:
    std::uint32_t draw() noexcept;
    void drawTransition (const Settings& settings) noexcept;
    float getDuration (const Settings& settings) const noexcept;
    void startNextTransition (const Settings& settings, float finishedDuration) noexcept;

    std::uint32_t generator;
    bool drawLow = false;

    /** The place in the transition, in units of 2^-32 of it. */
    std::uint32_t phase = 0;
    float jitterFactor = 1.0f;
    float previous = 0.0f, target = 0.0f;
    bool running = true;
};
} // namespace kiv::agitation
