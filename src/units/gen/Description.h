/*
 * Holds the identifiers under which the processor, the editor and the parameter layout find the
 * unit's parameters and its one property.
 */
#pragma once

#include "core/Identifiers.h"
#include "core/module/ModuleDescription.h"
#include "units/gen/Waveshape.h"

namespace kiv::gen
{
// Sizes the identifier arrays and the editor's level displays. Each generator brings four
// parameters, so 16 of them make 64.
inline constexpr size_t numGenerators = 16;

/** The prefix followed by each waveshape's identifier. */
PerWaveshape<juce::Identifier> makeWaveshapeIdentifiers (const juce::String& prefix);

namespace ids
{
inline const juce::Identifier type { "KIVGen" };

inline const auto frequency = makeVoiceIdentifiers<numGenerators> ("freq_");
inline const auto gain = makeVoiceIdentifiers<numGenerators> ("gain_");
inline const auto spread = makeVoiceIdentifiers<numGenerators> ("spread_");
inline const auto active = makeVoiceIdentifiers<numGenerators> ("active_");

// The voices' gains use the same prefix, so a waveshape's identifier must never equal a voice's
// suffix, or two parameters would share one name.
inline const auto shapeGain = makeWaveshapeIdentifiers ("gain_");
inline const auto shapeMorph = makeWaveshapeIdentifiers ("morph_");

inline const juce::Identifier ratio { "ratio" };
inline const juce::Identifier mix { "drywet" };
inline const juce::Identifier globalGain { "global_gain" };
inline const juce::Identifier globalSpread { "global_spread" };
inline const juce::Identifier envelopeFollow { "envelope_follow" };
inline const juce::Identifier bandwidth { "bandwidth" };
inline const juce::Identifier reactivity { "reactivity" };

/** Not a parameter: it holds a YAxis. */
inline const juce::Identifier yAxis { "y_axis" };
} // namespace ids

/** What the editor's field shows vertically. */
enum struct YAxis
{
    // The property stores these numbers, so changing one changes the meaning of a value already
    // stored.
    spread = 1,
    gain = 2
};

ParameterLayout makeParameters();

/** The oscillator bank. */
extern const ModuleDescription description;
} // namespace kiv::gen
