#pragma once

#include "core/module/ModuleDescription.h"

/** A modulation source that rises, holds and falls when it is triggered. */
namespace kiv::peak
{
namespace ids
{
inline const juce::Identifier trigger { "trigger" };
inline const juce::Identifier time { "time" };
inline const juce::Identifier slant { "slant" };
inline const juce::Identifier amplitude { "amplitude" };
inline const juce::Identifier delay { "delay" };
inline const juce::Identifier repeats { "repeats" };
inline const juce::Identifier ease { "ease" };
inline const juce::Identifier hold { "hold" };
inline const juce::Identifier chance { "chance" };
inline const juce::Identifier infiniteRepeat { "inf_repeat" };
inline const juce::Identifier polyadic { "polyadic" };
} // namespace ids

extern const ModuleDescription description;

ParameterLayout makeParameters();
} // namespace kiv::peak
