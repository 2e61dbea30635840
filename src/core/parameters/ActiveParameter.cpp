#include "core/parameters/ActiveParameter.h"

namespace kiv
{
ActiveParameter::ActiveParameter (const juce::Identifier& id, const juce::String& parameterName,
                                  const juce::String& descriptionText, bool defaultState, float skew)
    : BoolParameter (id, parameterName, descriptionText, defaultState, skew)
{
}

void ActiveParameter::link (FloatParameter* voiceGain, FloatParameter* firstPlacement,
                            FloatParameter* secondPlacement) noexcept
{
    gain = voiceGain;
    placements = { firstPlacement, secondPlacement };
}

void ActiveParameter::rampStarting (float realTarget) noexcept
{
    const auto turningOff = realTarget <= 0.0f;

    // A voice that is recalled while it still fades out is audible, so it morphs on from where it is.
    if (! turningOff && isOn())
        return;

    // A locked parameter is not recalled, so its presets would wait for some later, unrelated recall.
    if (gain != nullptr && ! gain->isLocked())
        gain->rampPresets = turningOff ? RampPresets { .target = 0.0f } : RampPresets { .start = 0.0f };

    for (auto* placement : placements)
        if (placement != nullptr && ! placement->isLocked())
            placement->rampPresets =
                turningOff ? RampPresets { .target = placement->getValue() } : RampPresets { .increment = 1.0f };
}
} // namespace kiv
