#pragma once

#include "core/Identifiers.h"
#include "core/module/ModuleDescription.h"

namespace kiv::band
{
inline constexpr size_t numBands = 16;

namespace ids
{
inline const juce::Identifier type { "KIVBand" };

inline const auto pitch = makeVoiceIdentifiers<numBands> ("pitch_");
inline const auto width = makeVoiceIdentifiers<numBands> ("width_");
inline const auto gain = makeVoiceIdentifiers<numBands> ("gain_");
inline const auto active = makeVoiceIdentifiers<numBands> ("active_");

inline const juce::Identifier slope { "slope" };
inline const juce::Identifier bump { "bump" };
inline const juce::Identifier mix { "mix" };
inline const juce::Identifier spread { "spread" };
inline const juce::Identifier globalGain { "gain" };
inline const juce::Identifier transpose { "transpose" };

inline const juce::Identifier yAxis { "y_axis" };
} // namespace ids

/** A width parameter's value as the semitones that it stands for. */
juce::String widthToText (float width);

ParameterLayout makeParameters();

/** The bank of spectral band-pass and band-reject filters. */
extern const ModuleDescription description;
} // namespace kiv::band
