/*
 * Names the unit's parameters for everything that looks them up in the document, and offers the
 * layout and the module description built from them.
 */
#pragma once

#include "core/Identifiers.h"
#include "core/module/ModuleDescription.h"

namespace kiv::pitch
{
// Also the length of the identifier arrays and of the editor's arrays of waveforms and echo
// displays, so every shifter index must stay below it.
inline constexpr size_t numShifters = 8;

namespace ids
{
inline const juce::Identifier type { "KIVPitch" };

// One identifier per shifter in each array; the same index means the same shifter in all five.
inline const auto pitch = makeVoiceIdentifiers<numShifters> ("pitch_");
inline const auto active = makeVoiceIdentifiers<numShifters> ("active_");
inline const auto delay = makeVoiceIdentifiers<numShifters> ("delay_");
inline const auto gain = makeVoiceIdentifiers<numShifters> ("gain_");
inline const auto freeze = makeVoiceIdentifiers<numShifters> ("freeze_");

inline const juce::Identifier mix { "mix" };
inline const juce::Identifier spread { "spread" };
inline const juce::Identifier globalGain { "global_gain" };
inline const juce::Identifier window { "window" };
inline const juce::Identifier feedback { "feedback" };
inline const juce::Identifier detection { "detection" };
inline const juce::Identifier rate { "rate" };
inline const juce::Identifier delayRatio { "delay_ratio" };
inline const juce::Identifier rotate { "rotate" };
inline const juce::Identifier globalFreeze { "global_freeze" };
} // namespace ids

ParameterLayout makeParameters();

/** The bank of granular pitch-shifting delays. */
extern const ModuleDescription description;
} // namespace kiv::pitch
