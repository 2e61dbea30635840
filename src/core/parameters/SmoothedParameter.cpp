/*
 * Moves a normalised value once per block and derives from it the smoothed value. Setters store
 * their wish in atomics, cancel what they replace and wake the parameter; advance, reached through
 * step, then carries it out. There a ramp goes before an elastic pull, which goes before a mapped
 * glide, and the result runs through two smoothing stages. Once value and stages agree and nothing
 * is pending, the parameter sleeps until the next wake. The ramp's data sits behind a lock that is
 * only ever tried, so no thread waits.
 */
#include "core/parameters/SmoothedParameter.h"

#include "core/Random.h"

namespace kiv
{
namespace
{
constexpr int parameterVersion = 1;

/** A recall leaves a parameter alone that is this near its target. */
constexpr float smallestRamp = 1.0e-5f;

/** A glide this near its target has arrived. */
constexpr float arrivalDistance = 1.0e-6f;

constinit SmoothedParameter::RampListener nobody;

float clampToUnit (float value) noexcept { return std::clamp (value, 0.0f, 1.0f); }

// Folds an overshoot back once, so 1.2 becomes 0.8 and -0.3 becomes 0.3. The outer clamp catches
// what is still outside: 2.5 folds to -0.5 and ends at 0.
float reflectIntoUnit (float value) noexcept
{
    return clampToUnit (value < 0.0f ? -value : value > 1.0f ? 2.0f - value : value);
}

float approach (float value, float target, float coefficient) noexcept
{
    const auto next = value + (target - value) * coefficient;
    // A step too small to change the float also counts as arrival. Without that the value could
    // stall just short of its target and advance would report movement for good.
    return next == value || std::abs (target - next) < arrivalDistance ? target : next;
}
} // namespace

float SmoothedParameter::Glide::next (float target, float coefficient) noexcept
{
    first = approach (first, target, coefficient);
    second = approach (second, first, coefficient);
    return second;
}

SmoothedParameter::SmoothedParameter (const juce::Identifier& id, const juce::String& parameterName,
                                      juce::NormalisableRange<float> realRange, float defaultReal, float smoothingTime)
    : RangedAudioParameter (juce::ParameterID (id.toString(), parameterVersion), parameterName),
      identifier (id),
      range (std::move (realRange)),
      defaultRealValue (defaultReal),
      defaultValue (range.convertTo0to1 (range.snapToLegalValue (defaultReal))),
      smoothingSeconds (smoothingTime),
      smoothing { defaultValue, defaultValue },
      rampListener (&nobody)
{
    value = defaultValue;
    smoothedValue = defaultValue;
}

float SmoothedParameter::toReal (float normalised) const noexcept
{
    if (normalised == defaultValue)
        return defaultRealValue;

    if (normalised >= 1.0f)
        return range.end;

    return normalised > 0.0f ? range.snapToLegalValue (range.convertFrom0to1 (normalised)) : range.start;
}

void SmoothedParameter::setValue (float newValue) { moveTo (newValue); }

void SmoothedParameter::moveTo (float newValue) noexcept
{
    if (! std::isfinite (newValue))
        return;

    newValue = clampToUnit (newValue);
    // Has to come before the store below, since it compares the new value with the old one to
    // detect a change.
    noteSetFromOutside (newValue);
    following = false;
    value = newValue;
    notifier.notify();
    wake();
}

void SmoothedParameter::setValueSilently (float newValue) noexcept
{
    if (! std::isfinite (newValue))
        return;

    newValue = clampToUnit (newValue);
    following = false;

    if (value.exchange (newValue) == newValue)
        return;

    notifier.notify();
    movedSilently();
    wake();
}

void SmoothedParameter::noteSetFromOutside (float newValue) noexcept
{
    // Raised even for an unchanged value, so touching a ramping parameter stops the ramp at its
    // next step. The listener below hears only of a real change.
    interrupted = true;

    if (newValue != getValue() && ! setFromOutside.exchange (true))
        getRampListener().parameterValueSet();
}

void SmoothedParameter::requestJump (float newValue) noexcept
{
    if (! std::isfinite (newValue))
        return;

    // Readers see the new value at once; the stages belong to advance, which picks the request up.
    // The clamp keeps a request apart from noJump, which is negative.
    smoothedValue = clampToUnit (newValue);
    jumpRequest = clampToUnit (newValue);
    wake();
}

void SmoothedParameter::recall (float realTarget, float incrementPerBlock) noexcept
{
    const auto presets = std::exchange (rampPresets, {});
    const Ramp wanted { presets.start.value_or (getValue()), presets.target.value_or (convertTo0to1 (realTarget)),
                        presets.increment.value_or (incrementPerBlock) };

    // A ramp that is still on its way to the previous snapshot must be replaced even when this one needs no move.
    const auto mustMove = std::abs (wanted.target - wanted.start) > smallestRamp;
    // A preset start away from the present value needs a ramp too: with start and target at 0.3
    // and the value at 0.7, mustMove alone would leave it at 0.7.
    const auto wasElsewhere = isRamping() || std::abs (wanted.start - getValue()) > smallestRamp;

    if (wanted.increment > 0.0f && (mustMove || wasElsewhere) && startRamp (wanted))
    {
        // A voice that is switched on must not sound with its old settings while the smoothing catches up.
        if (presets.start || presets.increment)
            requestJump (presets.start.value_or (wanted.target));

        rampStarting (realTarget);
    }

    setFromOutside = false;
}

bool SmoothedParameter::randomize (float amount, float rampSeconds) noexcept
{
    getRampListener().parameterValueSet();

    const auto current = getValue();
    // The detour through the real value snaps the target to the range's steps.
    const auto target = convertTo0to1 (toReal (reflectIntoUnit (current + amount * nextBipolarRandom())));
    // At 500 blocks per second, 2 seconds give an increment of 0.001; the lower limit of one block
    // keeps the increment at most 1.
    return startRamp ({ current, target, 1.0f / std::max (1.0f, controlRate * rampSeconds) });
}

bool SmoothedParameter::startRamp (const Ramp& newRamp) noexcept
{
    const juce::SpinLock::ScopedTryLockType lock (rampLock);

    if (! lock.isLocked())
        return false;

    auto& listener = getRampListener();

    // A replaced ramp is reported as finished before the new one is reported as started.
    if (ramping.exchange (true))
        listener.rampFinished();

    ramp = newRamp;
    interrupted = false;
    following = false;
    listener.rampStarted();
    wake();
    return true;
}

void SmoothedParameter::startElastic (float target, float ratePerBlock) noexcept
{
    if (! std::isfinite (target) || ! std::isfinite (ratePerBlock))
        return;

    noteSetFromOutside (clampToUnit (target));
    following = false;
    elasticTarget = target;
    elasticRate = ratePerBlock;
    wake();
}

void SmoothedParameter::follow (float target) noexcept
{
    if (! std::isfinite (target))
        return;

    noteSetFromOutside (clampToUnit (target));
    followTarget = clampToUnit (target);
    // Undoes an earlier endFollow, which left the coefficient at 1.
    followCoefficient = smoothingCoefficient;
    following = true;
    wake();
}

void SmoothedParameter::setControlRate (float blocksPerSecond) noexcept
{
    controlRate = blocksPerSecond;
    // With 500 blocks per second and 0.018 seconds this is 1 / 10, a tenth of the way per block;
    // zero seconds give 1, an immediate move.
    smoothingCoefficient = 1.0f / (blocksPerSecond * smoothingSeconds + 1.0f);
}

void SmoothedParameter::setRampListener (RampListener* listener) noexcept
{
    rampListener = listener != nullptr ? listener : &nobody;
    setFromOutside = false;
}

void SmoothedParameter::wake() noexcept
{
    awake = true;
    woke();
}

bool SmoothedParameter::advance() noexcept
{
    // Cleared before anything is read: a setter that comes in during this block raises it again,
    // and its change is not lost.
    awake.exchange (false);

    if (jumpRequest != noJump)
    {
        const auto landing = jumpRequest.exchange (noJump);
        smoothing = { landing, landing };
    }

    auto current = value.load();
    const auto isElastic = elasticRate > 0.0f, wasRamping = ramping.load();
    const auto followed = ! wasRamping && ! isElastic && following;
    const auto next = wasRamping  ? nextRampValue (current)
                      : isElastic ? nextElasticValue (current)
                      : followed  ? nextFollowValue()
                                  : current;

    // The exchange fails when another thread has just set the value, which then wins.
    const auto moved = next != current && value.compare_exchange_strong (current, next);

    // After a failed exchange current already holds the other thread's value, so the code below
    // works with that one.
    if (moved)
    {
        current = next;
        notifier.notify();
        movedSilently();
    }

    // A mapping's glide already ran through the smoothing stages: the sound is where the value now is.
    smoothedValue = followed ? smoothing.second : smoothing.next (current, smoothingCoefficient);

    const auto stillMoving = moved || ramping || following || smoothing.second != current || smoothing.first != current;

    if (stillMoving)
        awake.store (true, std::memory_order_relaxed);

    return stillMoving;
}

float SmoothedParameter::nextRampValue (float current) noexcept
{
    const juce::SpinLock::ScopedTryLockType lock (rampLock);

    // Another thread is replacing the ramp, so the value holds still for this block. The ramping
    // flag stays up, which keeps the parameter awake.
    if (! lock.isLocked())
        return current;

    const auto cancelled = interrupted.load();
    ramp.position += ramp.increment;

    if (cancelled || ramp.position >= 1.0)
    {
        ramping = false;
        getRampListener().rampFinished();

        // A mapping or an elastic drag that took over from the ramp starts in this very block.
        return ! cancelled ? ramp.target : elasticRate > 0.0f ? nextElasticValue (current) : current;
    }

    const auto p = ramp.position;
    // Eases in and out: from 0.2 to 0.6 at position 0.25 the factor is 2.5 * 0.0625 = 0.15625,
    // which gives 0.2625.
    const auto next = static_cast<float> (ramp.start + (ramp.target - ramp.start) * (3.0 - 2.0 * p) * p * p);
    return clampToUnit (next);
}

float SmoothedParameter::nextElasticValue (float current) noexcept
{
    return clampToUnit (current + (elasticTarget - current) * elasticRate);
}

float SmoothedParameter::nextFollowValue() noexcept
{
    // The glide starts from where the sound is, so that a move which takes over from another never jumps.
    const auto target = followTarget.get();
    const auto next = smoothing.next (target, followCoefficient);

    if (next == target && smoothing.first == target)
        following = false;

    return next;
}
} // namespace kiv
