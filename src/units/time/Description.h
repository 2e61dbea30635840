/*
 * Gives the unit's sources the tap count, the limits of the delay times and the identifiers by
 * which they find parameters and properties in the document. The per-tap arrays are indexed from 0
 * to numTaps - 1, in step with the taps of Delay.
 */
#pragma once

#include "core/Identifiers.h"
#include "core/module/ModuleDescription.h"

namespace kiv::time
{
inline constexpr size_t numTaps = 32;
inline constexpr float maxTapDelaySeconds = 1.5f;
// Multiplies maxTapDelaySeconds, so the two together fix the length of the tape: raising either
// one lengthens each delay line.
inline constexpr float maxDelayScale = 8.0f;

namespace ids
{
inline const juce::Identifier type { "KIVTime" };

inline const auto active = makeVoiceIdentifiers<numTaps> ("active_");
inline const auto delay = makeVoiceIdentifiers<numTaps> ("delay_");
inline const auto cutoff = makeVoiceIdentifiers<numTaps> ("cutoff_");
inline const auto gain = makeVoiceIdentifiers<numTaps> ("gain_");

inline const juce::Identifier mix { "mix" };
inline const juce::Identifier spread { "spread" };
inline const juce::Identifier globalGain { "global_gain" };
inline const juce::Identifier delayScale { "delay_scale" };
inline const juce::Identifier transposition { "transposition" };
inline const juce::Identifier feedback { "feedback" };
inline const juce::Identifier rotate { "rotate" };
inline const juce::Identifier filterResonance { "filter_resonance" };
inline const juce::Identifier crossfadeTime { "crossfade_time" };
inline const juce::Identifier transportSpeed { "transport_speed" };

// A property, set by makeProperties, not one of the parameters.
inline const juce::Identifier yAxis { "y_axis" };
} // namespace ids

/** The values of ids::yAxis: what the editor shows vertically. */
inline constexpr int yAxisGain = 1;
inline constexpr int yAxisCutoff = 2;

ParameterLayout makeParameters();
Properties makeProperties();

/** The multi-tap delay. */
extern const ModuleDescription description;
} // namespace kiv::time
