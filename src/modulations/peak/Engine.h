#pragma once

#include <cstdint>
#include <limits>

namespace kiv::peak
{
/** The parameters, in their own units. */
struct ParameterValues
{
    bool trigger;
    float time, slant, amplitude, delay, repeats, ease;
    bool hold;
    float chance;
    bool infiniteRepeat;
};

/** What drives one step of an engine. Lengths are in steps. */
struct Settings
{
    /** Neither the rise nor the fall gets shorter than shortestPhaseSteps. */
    Settings (const ParameterValues& values, float stepsPerSecond, float shortestPhaseSteps = 1.0f) noexcept;

    bool trigger;
    float riseStep;

    /** Negative. */
    float fallStep;

    /** The whole envelope, with all its repetitions and delays. */
    float cycleLength;
    float amplitude;

    /** Before each repetition. */
    float delayLength;
    int repeats;
    float easePosition;
    bool hold;
    float chance;
    bool infiniteRepeat;
};

/** The envelope. The same seed and settings give the same signal. One thread at a time. */
struct Engine
{
    explicit Engine (std::uint32_t chanceSeed) noexcept : seed (chanceSeed) {}

    /** Advances one step and returns a value from 0 to the amplitude. */
    float next (const Settings& settings) noexcept;

private:
    enum class Stage
    {
        idle,
        rise,
        fall,
        hold
    };

    static constexpr float unscheduled = -std::numeric_limits<float>::infinity();

    void followHeldAmplitude (const Settings& settings) noexcept;
    void schedule (const Settings& settings) noexcept;
    void tryToRise (const Settings& settings) noexcept;
    void move (const Settings& settings) noexcept;
    void endRepetition (const Settings& settings) noexcept;

    bool previousTrigger = false;
    float heldAmplitude = 0.0f;
    std::uint32_t seed;
    Stage stage = Stage::idle;

    /** Steps since a trigger or the end of a repetition. */
    float timer = unscheduled;
    int repeatIndex = std::numeric_limits<int>::max();
    float level = 0.0f;
    bool chanceWon = true;
};
} // namespace kiv::peak
