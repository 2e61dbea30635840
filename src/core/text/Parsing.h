#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace kiv
{
/** A stored number, which XML gives back as text. Nothing when it is missing, not wholly a number, or not finite. */
std::optional<double> readNumber (const juce::var& stored);

// What the user types. Each reads what its counterpart in Formatting.h writes, and gives NaN for anything unreadable.

/** The number that the text starts with. */
float parseNumber (const juce::String& text);

/** Minus infinity is read as -120 dB. */
float parseDecibels (const juce::String& text);

/** Hertz, unless "k", "kHz" or "MHz" follows. */
float parseFrequency (const juce::String& text);

/** A MIDI note number, from "A4", "Bb2" or "C#3 -20 ct". */
float parseNoteName (const juce::String& text);

/** Seconds, unless units follow. */
float parseTime (const juce::String& text);
} // namespace kiv
