#pragma once

#include "core/module/ModuleDescription.h"

/** A modulation source that travels from one random value to the next. */
namespace kiv::agitation
{
namespace ids
{
inline const juce::Identifier amp { "amp" };
inline const juce::Identifier freq { "freq" };
inline const juce::Identifier ease { "ease" };
inline const juce::Identifier periodicity { "periodicity" };
inline const juce::Identifier slant { "slant" };
inline const juce::Identifier jitter { "jitter" };
inline const juce::Identifier run { "run" };
inline const juce::Identifier polyadic { "polyadic" };
} // namespace ids

extern const ModuleDescription description;

ParameterLayout makeParameters();
} // namespace kiv::agitation
