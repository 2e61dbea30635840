#pragma once

#include "core/realtime/Notifier.h"
#include "core/realtime/RTValue.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace kiv
{
/** A parameter's value and all the ways in which it moves between blocks.

    The value is what controls show. It is set at once, or moved block by block by a ramp (snapshots, randomisation),
    an elastic drag or a mapping. The sound follows it through two smoothing stages; a mapping glides the value itself
    through those same stages, so that what is heard does not lag behind what is shown. "Real" values are in the units
    of the range; all others are normalised to 0..1. Nothing here allocates or waits, and any thread may call it.
*/
struct SmoothedParameter : juce::RangedAudioParameter
{
    /** Called on whichever thread moved the parameter, the audio thread included. */
    struct RampListener
    {
        virtual ~RampListener() = default;

        /** The first change from outside since the last recall, and every randomisation. */
        virtual void parameterValueSet() {}
        virtual void rampStarted() {}
        virtual void rampFinished() {}

        /** An edit is about to join the open undo transaction. This one comes on the message thread only. */
        virtual void editStarting() {}
    };

    /** What a meta parameter asks of the next recall of a parameter that it governs. Audio thread. */
    struct RampPresets
    {
        std::optional<float> start, target, increment;
    };

    SmoothedParameter (const juce::Identifier& id, const juce::String& name, juce::NormalisableRange<float> range,
                       float defaultRealValue, float smoothingSeconds);

    const juce::NormalisableRange<float>& getNormalisableRange() const final { return range; }
    float getDefaultValue() const final { return defaultValue; }
    float getValue() const final { return value.load (std::memory_order_relaxed); }

    /** Stops any ramp or mapped glide. Clamps, and ignores what is not finite. */
    void setValue (float newValue) override;

    const juce::Identifier& getIdentifier() const noexcept { return identifier; }
    float getDefaultRealValue() const noexcept { return defaultRealValue; }
    float getRealValue() const noexcept { return toReal (getValue()); }
    float getSmoothedValue() const noexcept { return smoothedValue; }
    bool isOn() const noexcept { return getRealValue() > 0.0f; }

    /** convertFrom0to1, except that the ends and the default come out exactly. */
    float toReal (float normalised) const noexcept;

    /** For the system's own changes: no undo step, no word to the ramp listener; listeners hear of it a little later.
     */
    void setValueSilently (float newValue) noexcept;

    /** Makes the sound start from this value at the next block instead of gliding there. */
    void requestJump (float newValue) noexcept;

    /** Starts a timed move to a snapshot's value, honouring and clearing the ramp presets. Audio thread. */
    void recall (float realTarget, float incrementPerBlock) noexcept;

    /** Ramps to a place at most amount away. False only when another thread is moving the ramp at this instant. */
    bool randomize (float amount, float rampSeconds) noexcept;

    bool isRamping() const noexcept { return ramping; }

    /** Each block closes this share of the distance to the target, which may lie outside 0..1. */
    void startElastic (float target, float ratePerBlock) noexcept;
    void stopElastic() noexcept { elasticRate = 0.0f; }
    float getElasticTarget() const noexcept { return elasticTarget; }
    float getElasticRate() const noexcept { return elasticRate; }

    /** Glides to where a mapping puts the parameter; endFollow covers what is left of the way at once. */
    void follow (float target) noexcept;
    void endFollow() noexcept { followCoefficient = 1.0f; }
    bool isFollowing() const noexcept { return following; }

    void setControlRate (float blocksPerSecond) noexcept;
    float getControlRate() const noexcept { return controlRate; }

    /** Advances one block and returns whether the parameter is still moving. Audio thread. */
    bool step() noexcept { return awake.load (std::memory_order_relaxed) && advance(); }

    /** Null for none. */
    void setRampListener (RampListener* listener) noexcept;

    /** Raised whenever the value changes. */
    Notifier notifier;

    RampPresets rampPresets;

protected:
    /** Lets a meta parameter preset the ramps of those that it governs. Called by recall only. */
    virtual void rampStarting (float /*realTarget*/) noexcept {}

    /** The parameter needs stepping. */
    virtual void woke() noexcept {}

    /** The value changed, and whoever changed it does not tell the framework's listeners. */
    virtual void movedSilently() noexcept {}

    RampListener& getRampListener() const noexcept { return *rampListener.load(); }

    /** setValue without anything that a derived class adds. */
    void moveTo (float newValue) noexcept;

private:
    struct Ramp
    {
        float start = 0.0f, target = 0.0f, increment = 0.0f;
        double position = 0.0;
    };

    /** Two one-pole stages in series that reach their target exactly. */
    struct Glide
    {
        float next (float target, float coefficient) noexcept;

        float first = 0.0f, second = 0.0f;
    };

    bool advance() noexcept;
    float nextRampValue (float current) noexcept;
    float nextElasticValue (float current) noexcept;
    float nextFollowValue() noexcept;
    bool startRamp (const Ramp& newRamp) noexcept;
    void noteSetFromOutside (float newValue) noexcept;
    void wake() noexcept;

    static constexpr float noJump = -1.0f;

    std::atomic<bool> awake { false };
    std::atomic<float> value;
    RTValue<float> smoothedValue;

    const juce::Identifier identifier;
    const juce::NormalisableRange<float> range;
    const float defaultRealValue, defaultValue, smoothingSeconds;

    RTValue<float> controlRate, smoothingCoefficient { 1.0f }, jumpRequest { noJump };
    Glide smoothing;

    std::atomic<RampListener*> rampListener;
    std::atomic<bool> setFromOutside { false }, interrupted { false }, ramping { false };
    juce::SpinLock rampLock;
    Ramp ramp;

    RTValue<float> elasticTarget, elasticRate;

    std::atomic<bool> following { false };
    RTValue<float> followTarget, followCoefficient { 1.0f };
};
} // namespace kiv
