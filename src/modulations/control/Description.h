#pragma once

#include "core/module/ModuleDescription.h"

/** A modulation source that sends one value to many places, delayed, looped and smoothed. */
namespace kiv::control
{
namespace ids
{
inline const juce::Identifier amp { "amp" };
inline const juce::Identifier delay { "delay" };
inline const juce::Identifier smooth { "smooth" };
inline const juce::Identifier skew { "skew" };
inline const juce::Identifier loop { "loop" };
inline const juce::Identifier run { "run" };
inline const juce::Identifier polyadic { "polyadic" };
} // namespace ids

extern const ModuleDescription description;

ParameterLayout makeParameters();
} // namespace kiv::control
