/*
 * Passes a held value through a delay line with feedback, then through two equal one-pole
 * smoothers in series. next() writes to the history before reading it, so a delay of 0 returns the
 * value of the same step.
 */
#include "modulations/control/Engine.h"

#include <algorithm>
#include <cmath>

namespace kiv::control
{
namespace
{
float getSlewCoefficient (float smoothingSteps) noexcept
{
    constexpr auto radiansPerCycle = 6.284f;
    constexpr auto fastestCyclesPerStep = 0.15913431f;

    // 100 steps give 6.284 / 100 = 0.063 per step; 0 steps divide to infinity and take the 1.0
    // branch, which follows the input at once.
    const auto cyclesPerStep = 1.0f / smoothingSteps;
    return cyclesPerStep < fastestCyclesPerStep ? cyclesPerStep * radiansPerCycle : 1.0f;
}
} // namespace

Settings::Settings (const ParameterValues& values, float stepsPerSecond) noexcept
    : input (values.amp * 0.5f),
      riseCoefficient (getSlewCoefficient (stepsPerSecond * values.smooth * (1.0f + values.skew))),
      fallCoefficient (getSlewCoefficient (stepsPerSecond * values.smooth * (1.0f - values.skew))),
      delaySteps (stepsPerSecond * values.delay),
      loopGain ((3.0f - 2.0f * values.loop) * values.loop * values.loop),
      running (values.running)
{
}

float Engine::SlewStage::next (float input, const Settings& settings) noexcept
{
    const auto distance = input - state;
    return state += distance * (distance > 0.0f ? settings.riseCoefficient : settings.fallCoefficient);
}

// Two extra entries let readHistory() interpolate at the longest delay, which needs the neighbour
// one step older.
Engine::Engine (float stepsPerSecond)
    : history (static_cast<std::size_t> (std::ceil (longestDelaySeconds * stepsPerSecond)) + 2)
{
}

float Engine::next (const Settings& settings) noexcept
{
    if (settings.running)
        held = settings.input;

    newest = newest + 1 < history.size() ? newest + 1 : 0;
    // This is a blend, not a sum, so a full loop cannot grow: gain 1 keeps the delayed value and
    // drops the held one.
    history[newest] = held + settings.loopGain * (delayed - held);
    delayed = readHistory (settings.delaySteps);

    return secondStage.next (firstStage.next (delayed, settings), settings);
}

float Engine::readHistory (float stepsAgo) const noexcept
{
    // With 10 entries and newest 3, 5 back wraps to 3 + 10 - 5 = 8.
    const auto at = [this] (std::size_t back)
    { return history[back <= newest ? newest - back : newest + history.size() - back]; };

    const auto reach = std::min (stepsAgo, static_cast<float> (history.size() - 2));
    const auto whole = static_cast<std::size_t> (reach);
    return at (whole) + (reach - static_cast<float> (whole)) * (at (whole + 1) - at (whole));
}
} // namespace kiv::control
