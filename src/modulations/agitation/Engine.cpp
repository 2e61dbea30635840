/*
 * Makes a smooth random signal by easing from one drawn target to the next on a 32-bit phase that
 * wraps once per transition. Each step next() advances the phase, and a wrap makes
 * startNextTransition() draw a new target and length. All draws come from one generator, so their
 * order is part of the signal.
 */
#include "modulations/agitation/Engine.h"

#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace kiv::agitation
{
namespace
{
constexpr float lowestFrequency = 1.0e-11f;
// Bounds the phase increment to 2^31, which fits its 32 bits; a length of 1 would give 2^32, which
// does not.
constexpr float shortestTransitionSteps = 2.0f;
constexpr float wholeTransition = 0x1p32f;

float square (float x) noexcept { return x * x; }

float toUniform (std::uint32_t bits) noexcept { return static_cast<float> (bits) * 0x1p-32f; }
} // namespace

// Ease -0.5 gives the exponent 1 / 0.25 = 4, a late start, and 0.5 gives 0.25, an early one.
// Periodicity 1 gives the target exponent 0, so targets alternate between -1 and 1.
Settings::Settings (const ParameterValues& values, float stepsPerSecond) noexcept
    : cycleLength (stepsPerSecond / std::max (lowestFrequency, values.freq)),
      halfAmplitude (values.amp * 0.5f),
      easeExponent (values.ease < 0.0f ? 1.0f / square (values.ease + 1.0f) : square (1.0f - values.ease)),
      targetExponent ((1.0f - values.periodicity) * std::sqrt (1.0f - values.periodicity)),
      riseShare (values.slant * 0.5f + 0.5f),
      jitter (values.jitter),
      run (values.run)
{
}

Engine::Engine (std::uint32_t seed, const Settings& settings) noexcept : generator (seed)
{
    // The first transition only fills target, which the second moves to previous.
    drawLow = toUniform (draw()) <= settings.riseShare;
    phase = draw();
    drawTransition (settings);
    drawLow = ! drawLow;
    drawTransition (settings);
}

std::uint32_t Engine::draw() noexcept { return generator = advanceRandom (generator); }

void Engine::drawTransition (const Settings& settings) noexcept
{
    const auto high = std::pow (toUniform (draw()), settings.targetExponent);
    previous = target;
    target = 2.0f * (drawLow ? 1.0f - high : high) - 1.0f;
    jitterFactor = 1.0f + settings.jitter * static_cast<float> (static_cast<std::int32_t> (draw())) * 0x1p-31f;
}

float Engine::getDuration (const Settings& settings) const noexcept
{
    // Before jitter, 100 steps at riseShare 0.5 give 96 * 0.5 + 2 = 50 up and 50 down; at 1 they
    // give 98 and 2.
    const auto riseTime =
        (settings.cycleLength - 2.0f * shortestTransitionSteps) * settings.riseShare + shortestTransitionSteps;
    const auto nominal = previous > target ? settings.cycleLength - riseTime : riseTime;
    return std::max (shortestTransitionSteps, nominal * jitterFactor);
}

void Engine::startNextTransition (const Settings& settings, float finishedDuration) noexcept
{
    drawLow = ! drawLow;
    drawTransition (settings);
    running = settings.run;

    // The part of the step that overran the old transition is spent on the new one.
    const auto overrunSteps = finishedDuration * toUniform (phase);
    phase = running ? static_cast<std::uint32_t> (overrunSteps / getDuration (settings) * wholeTransition) : 0u;
}

float Engine::next (const Settings& settings) noexcept
{
    // A start acts at once; a stop waits for the end of the transition, so the signal comes to
    // rest on a target.
    running = running || settings.run;

    if (! running)
        return settings.halfAmplitude * previous;

    const auto duration = getDuration (settings);
    const auto increment = static_cast<std::uint32_t> (wholeTransition / duration);
    phase += increment;

    if (phase < increment)
        startNextTransition (settings, duration);

    // An engine that has just stopped would otherwise show its next target for one step at full ease, as 0^0 is 1.
    const auto eased = running ? std::pow (toUniform (phase), settings.easeExponent) : 0.0f;
    return settings.halfAmplitude * (previous + (target - previous) * (3.0f - 2.0f * eased) * eased * eased);
}
} // namespace kiv::agitation
