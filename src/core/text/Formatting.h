#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** The value with the fewest decimals d at which value * 10^d lies within the tolerance of an integer. */
juce::String formatWithFewestDecimals (float value, int maxDecimals, float tolerance);

/** Minus infinity at or below -120 dB. */
juce::String formatDecibels (float decibels, bool withUnit);

juce::String formatFrequency (float hertz, float tolerance);

/** "A4", or "A4 +12 ct" between two notes. Note 60 is C4. */
juce::String formatNoteName (float note);

/** From microseconds to years; compound from one minute on, as in "1 min 30 s". */
juce::String formatTimeWithUnits (float seconds, float tolerance);

/** A clock reading: "2:05", "1:02:00" or "2:05.250". */
juce::String formatDuration (float seconds, bool withMilliseconds);
} // namespace kiv
