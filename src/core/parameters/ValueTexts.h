#pragma once

#include <juce_core/juce_core.h>

/** How each kind of real value is written and typed. Unreadable text gives NaN. */
namespace kiv::texts
{
juce::String fromPercent (float proportion);
float toPercent (const juce::String& text);

juce::String fromGain (float decibels);
juce::String fromTime (float seconds);
juce::String fromRatio (float ratio);
juce::String fromSemitones (float semitones);

/** The frequency, then the note's name in brackets. */
juce::String fromPitch (float note);

/** Text that starts with a digit is a frequency, any other a note's name. */
float toPitch (const juce::String& text);

/** The frequency, then in brackets its note, or its period when it is too low to be heard. */
juce::String fromFrequency (float hertz);
float toFrequency (const juce::String& text);

juce::String fromBool (float value);
float toBool (const juce::String& text);

/** The index of the choice that the text names. */
float toChoice (const juce::StringArray& choices, const juce::String& text);
} // namespace kiv::texts
