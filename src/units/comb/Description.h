/*
 * Fixes the size of the filter bank and the identifiers under which its parameters are created and
 * looked up.
 */
#pragma once

#include "core/Identifiers.h"
#include "core/module/ModuleDescription.h"

namespace kiv::comb
{
// Sets the length of the four identifier arrays below and the number of filters that
// makeParameters adds, so these cannot drift apart.
inline constexpr size_t numFilters = 16;

namespace ids
{
inline const juce::Identifier type { "KIVComb" };

// The same index in these four arrays means the same filter.
inline const auto pitch = makeVoiceIdentifiers<numFilters> ("pitch_");
inline const auto decay = makeVoiceIdentifiers<numFilters> ("decay_");
inline const auto gain = makeVoiceIdentifiers<numFilters> ("gain_");
inline const auto active = makeVoiceIdentifiers<numFilters> ("active_");

inline const juce::Identifier damping { "damping" };
inline const juce::Identifier inharmonicity { "inharmonicity" };
inline const juce::Identifier decayScale { "decay_scale" };
inline const juce::Identifier transpose { "transpose" };
inline const juce::Identifier position { "position" };
inline const juce::Identifier predelay { "predelay" };
inline const juce::Identifier spread { "spread" };
inline const juce::Identifier mix { "drywet" };
inline const juce::Identifier globalGain { "global_gain" };
} // namespace ids

// Returns a new, independent set of parameters on each call.
ParameterLayout makeParameters();

/** The bank of comb filters. */
extern const ModuleDescription description;
} // namespace kiv::comb
