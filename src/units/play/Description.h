#pragma once

#include "core/Identifiers.h"
#include "core/module/ModuleDescription.h"

namespace kiv::play
{
inline constexpr size_t numPlayheads = 16;

namespace ids
{
inline const juce::Identifier type { "KIVPlay" };

/** The full path of the audio file; empty when the unit plays nothing or its own recording. */
inline const juce::Identifier source { "source" };

/** What the overview shows, in seconds: its width, and the distance from its right edge to the end of the sample. */
inline const juce::Identifier visibleRange { "region_hrange" };
inline const juce::Identifier visibleOffset { "region_hoffset" };

inline const auto active = makeVoiceIdentifiers<numPlayheads> ("active_");
inline const auto start = makeVoiceIdentifiers<numPlayheads> ("start_");
inline const auto pitch = makeVoiceIdentifiers<numPlayheads> ("pitch_");
inline const auto gain = makeVoiceIdentifiers<numPlayheads> ("gain_");
inline const auto play = makeVoiceIdentifiers<numPlayheads> ("play_");

inline const juce::Identifier loop { "loop" };
inline const juce::Identifier mix { "mix" };
inline const juce::Identifier spread { "spread" };
inline const juce::Identifier globalGain { "global_gain" };
inline const juce::Identifier globalPlay { "global_play" };
inline const juce::Identifier record { "record" };
inline const juce::Identifier rate { "rate" };
inline const juce::Identifier regionPosition { "region_position" };
inline const juce::Identifier regionDuration { "region_duration" };
inline const juce::Identifier fade { "envelope_fade" };
inline const juce::Identifier declick { "envelope_declick" };
inline const juce::Identifier slant { "envelope_slant" };
inline const juce::Identifier easing { "envelope_easing" };
} // namespace ids

ParameterLayout makeParameters();
Properties makeProperties();

/** The sample player. */
extern const ModuleDescription description;
} // namespace kiv::play
