#pragma once

#include "core/module/ModuleDescription.h"

namespace kiv::gain
{
namespace ids
{
inline const juce::Identifier type { "KIVGain" };

inline const juce::Identifier gain { "gain" };
inline const juce::Identifier trim { "trim" };
inline const juce::Identifier muffle { "muffle" };
inline const juce::Identifier distance { "echo" };
} // namespace ids

/** How late the direct sound is at the lowest Gain and full Distance. */
inline constexpr float longestDirectDelaySeconds = 0.05f;

ParameterLayout makeParameters();

/** A volume control that moves the sound away as it is turned down. */
extern const ModuleDescription description;
} // namespace kiv::gain
