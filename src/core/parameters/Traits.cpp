/*
 * Builds mix and gain parameters with their names filled in, so that callers give only what
 * differs; the caller owns the result.
 */
#include "core/parameters/Traits.h"

namespace kiv
{
std::unique_ptr<PercentTrait<ModulatedFloatParameter>> makeMixParameter (const juce::Identifier& id, float defaultValue,
                                                                         float smoothingSeconds)
{
    // Skew and range stay at the trait's defaults, so the real value runs evenly from 0 to 1, and
    // 0.5 reads as 50%.
    return std::make_unique<PercentTrait<ModulatedFloatParameter>> (
        id, "Mix", "Crossfade between the dry and wet signal", defaultValue, smoothingSeconds);
}

std::unique_ptr<GainTrait<ModulatedFloatParameter>>
makeGainParameter (const juce::Identifier& id, const juce::String& description, juce::NormalisableRange<float> range,
                   float defaultValue, float smoothingSeconds, std::optional<float> referenceValue)
{
    return std::make_unique<GainTrait<ModulatedFloatParameter>> (id, "Gain", description, std::move (range),
                                                                 defaultValue, smoothingSeconds, referenceValue);
}
} // namespace kiv
