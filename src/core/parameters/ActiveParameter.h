#pragma once

#include "core/parameters/Traits.h"

namespace kiv
{
/** A voice's on/off switch. When a snapshot moves it, the voice fades in or out on the spot instead of sweeping. */
struct ActiveParameter : BoolParameter
{
    /** Makes every normalised value above 0 read as on, so that a voice sounds for the whole of a morph. */
    static constexpr float onUntilZeroSkew = 100000.0f;

    ActiveParameter (const juce::Identifier& id, const juce::String& name, const juce::String& description,
                     bool defaultState, float skew = onUntilZeroSkew);

    /** The voice's gain, and the two parameters that place it. Any may be null. */
    void link (FloatParameter* voiceGain, FloatParameter* firstPlacement, FloatParameter* secondPlacement) noexcept;

    FloatParameter* getVoiceGain() const noexcept { return gain; }

    bool isMetaParameter() const override { return true; }

private:
    void rampStarting (float realTarget) noexcept override;

    FloatParameter* gain = nullptr;
    std::array<FloatParameter*, 2> placements {};
};
} // namespace kiv
