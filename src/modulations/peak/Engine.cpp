/*
 * Steps an envelope whose level rises to the amplitude, may hold there and falls back to zero.
 * Settings turns the parameters into slopes and lengths counted in steps. Each call of next
 * follows a held amplitude, schedules and then moves, so a start without delay already rises in
 * the same step. The timer counts towards the next rise while the stage tells what the level does
 * now, so a new delay can run during an old envelope.
 */
#include "modulations/peak/Engine.h"

#include "core/Random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kiv::peak
{
namespace
{
constexpr float smallestDividingAmplitude = 0.001f;

/** The length, bent smoothly so that it never falls below the minimum. */
float softenLength (float length, float minimum) noexcept
{
    // Both branches meet at twice the minimum with the same slope. With a minimum of 1, lengths of
    // 0, 1 and 2 become 1, 1.25 and 2.
    return length < 2.0f * minimum ? minimum + length * length / (4.0f * minimum) : length;
}

/** A phase that is long enough gives up what the softening added to the other, so that their sum is kept. */
float getPhaseLength (float nominal, float otherNominal, float minimum) noexcept
{
    // With a minimum of 1, a rise of 10 beside a fall of 0 becomes 9 and the fall 1. The giver is
    // longer than twice the minimum and gives up at most one minimum, so it stays long enough
    // itself. If both are short, the sum grows.
    const auto softened = softenLength (nominal, minimum);
    return 2.0f * minimum < softened ? softened - (softenLength (otherNominal, minimum) - otherNominal) : softened;
}

/** A cubic Bezier curve from 0 to 1 whose control points move through five shapes. */
float applyEase (float x, float easePosition) noexcept
{
    static constexpr std::array<std::array<float, 2>, 5> shapes {
        { { 0.0f, 0.0f }, { 0.0f, 1.0f }, { 1.0f / 3.0f, 2.0f / 3.0f }, { 1.0f, 0.0f }, { 1.0f, 1.0f } }
    };

    const auto place = easePosition * (shapes.size() - 1);
    // The cap makes position 1 use the last pair with a fraction of 1 instead of reading past the
    // table. Position 0.5 lands on the middle shape, a straight line.
    const auto index = std::min (static_cast<std::size_t> (place), shapes.size() - 2);
    const auto fraction = place - static_cast<float> (index);
    const auto p1 = shapes[index][0] + fraction * (shapes[index + 1][0] - shapes[index][0]);
    const auto p2 = shapes[index][1] + fraction * (shapes[index + 1][1] - shapes[index][1]);

    const auto b = x * x * x + 3.0f * x * (1.0f - x) * (1.0f - x) * p1 + 3.0f * x * x * (1.0f - x) * p2;
    // p1 is exactly zero only from the first shape to the second. There the result is blended
    // towards its cube, fully at position 0, where x cubed becomes x to the ninth, and no longer
    // at the second shape.
    const auto cubing = p1 == 0.0f ? 1.0f - p2 : 0.0f;
    return (b * b * b - b) * cubing + b;
}
} // namespace

Settings::Settings (const ParameterValues& values, float stepsPerSecond, float shortestPhaseSteps) noexcept
    : trigger (values.trigger),
      amplitude (values.amplitude),
      repeats (static_cast<int> (values.repeats)),
      easePosition (values.ease * 0.5f + 0.5f),
      hold (values.hold),
      chance (values.chance),
      infiniteRepeat (values.infiniteRepeat)
{
    const auto count = static_cast<float> (repeats);
    // Phase lengths cover the full way from 0 to 1, but the level travels only to the amplitude.
    // At amplitude 0.5 a phase of 2 steps lasts 1, so the minimum has to double.
    const auto minimum = shortestPhaseSteps / std::max (smallestDividingAmplitude, amplitude);
    const auto riseShare = (values.slant + 1.0f) * 0.5f;
    // All repetitions share the time: 2 seconds at 100 steps per second with 4 repeats and slant 0
    // give 25 steps each for rise and fall.
    const auto nominalRise = riseShare * values.time * stepsPerSecond / count;
    const auto nominalFall = (1.0f - riseShare) * values.time * stepsPerSecond / count;
    const auto riseLength = getPhaseLength (nominalRise, nominalFall, minimum);
    const auto fallLength = getPhaseLength (nominalFall, nominalRise, minimum);

    riseStep = 1.0f / riseLength;
    fallStep = -1.0f / fallLength;
    delayLength = values.delay * stepsPerSecond / count;
    cycleLength = ((riseLength + fallLength) * amplitude + delayLength) * count;
}

float Engine::next (const Settings& settings) noexcept
{
    followHeldAmplitude (settings);
    schedule (settings);
    move (settings);

    // Easing the share of the amplitude, not the level, keeps the curve's shape the same at
    // different amplitudes.
    const auto share = level / std::max (smallestDividingAmplitude, settings.amplitude);
    return applyEase (share, settings.easePosition) * settings.amplitude;
}

void Engine::followHeldAmplitude (const Settings& settings) noexcept
{
    // Tracked in every stage, so that a hold which begins while the amplitude still rises follows it from the start.
    const auto previousAmplitude = std::exchange (heldAmplitude, settings.amplitude);

    // Exact equality works because move assigns the amplitude itself to a held level. Without
    // this, a growing amplitude would leave the level behind, as nothing is added to it during a
    // hold.
    if (stage == Stage::hold && previousAmplitude == level)
        level = settings.amplitude;
}

void Engine::schedule (const Settings& settings) noexcept
{
    const auto wasTriggered = std::exchange (previousTrigger, settings.trigger);
    const auto startsByItself = stage == Stage::idle && timer == unscheduled && settings.infiniteRepeat;

    if ((settings.trigger && ! wasTriggered) || startsByItself)
    {
        timer = 0.0f;
        repeatIndex = 1;
    }
    else if (wasTriggered && ! settings.trigger && settings.hold && chanceWon)
    {
        // A release after a lost draw must not get here: a fall from zero ends in the same step
        // and could schedule another repetition.
        stage = Stage::fall;
        timer = unscheduled;
    }

    // An unscheduled timer needs no test of its own: minus infinity never reaches the delay and
    // stays the same when 1 is added.
    if (timer >= settings.delayLength)
        tryToRise (settings);
    else
        timer += 1.0f;
}

void Engine::tryToRise (const Settings& settings) noexcept
{
    seed = advanceRandom (seed);
    chanceWon = settings.chance > static_cast<float> (seed) * 0x1p-32f;

    // The draw for the first repetition decides the whole series; later ones rise whatever they
    // draw.
    if (repeatIndex > 1 || chanceWon)
    {
        stage = Stage::rise;
        // The timer may have passed the delay by part of a step: at 3 with a delay of 2.5, the
        // rise is already half a step old.
        level += (timer - settings.delayLength) * settings.riseStep;
        timer = unscheduled;
    }
    else
    {
        // In an endless run, a lost draw means one silent cycle. With a cycle of 100 and a delay
        // and timer of 10, the timer goes to -89 and is back at 10 exactly 100 steps after this
        // one. Being finite, it also keeps schedule from starting afresh meanwhile.
        timer = settings.infiniteRepeat ? timer + 1.0f - settings.cycleLength : unscheduled;
    }
}

void Engine::move (const Settings& settings) noexcept
{
    if (stage == Stage::rise)
        level += settings.riseStep;
    else if (stage == Stage::fall)
        level += settings.fallStep;

    if (level >= settings.amplitude)
    {
        // Without a hold, the part of the step that overshot is spent falling.
        const auto holds = settings.hold && settings.trigger;
        stage = holds ? Stage::hold : Stage::fall;
        // With amplitude 1, slopes of 0.4 and -0.2 and a level of 1.2, half a step overshot, so
        // the level becomes 0.9.
        level =
            settings.amplitude + (holds ? 0.0f : (level - settings.amplitude) * settings.fallStep / settings.riseStep);
    }

    if (stage == Stage::fall && level <= 0.0f)
        endRepetition (settings);
}

void Engine::endRepetition (const Settings& settings) noexcept
{
    if (repeatIndex < settings.repeats || settings.infiniteRepeat)
    {
        // The time since the level crossed zero: -0.05 at a slope of -0.2 is a quarter of a step,
        // which tryToRise later credits to the next rise.
        timer = level / settings.fallStep;
        // Returning to 1 in an endless run makes the chance count again for the next series.
        repeatIndex = repeatIndex < settings.repeats ? repeatIndex + 1 : 1;
    }

    stage = Stage::idle;
    level = 0.0f;
}
} // namespace kiv::peak
