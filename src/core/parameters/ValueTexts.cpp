/*
 * Turns real values into the texts that users read, and typed texts back into values, in pairs
 * that share a unit. A text that matches no choice yields NaN instead of a default, so NaN has to
 * be expected.
 */
#include "core/parameters/ValueTexts.h"

#include "core/dsp/Notes.h"
#include "core/text/Formatting.h"
#include "core/text/Parsing.h"

namespace kiv::texts
{
namespace
{
/** Hides the error that a value gathers on its way through a skewed range. */
constexpr float tolerance = 0.001f;

constexpr float lowestNamedHertz = 20.0f;
constexpr auto unreadable = std::numeric_limits<float>::quiet_NaN();

bool startsWithNumber (const juce::String& text)
{
    // Empty text yields a null character here, which is no digit, so toPitch and toFrequency take
    // it for a note name.
    const auto first = text.trimStart()[0];
    return juce::CharacterFunctions::isDigit (first) || first == '.';
}
} // namespace

juce::String fromPercent (float proportion)
{
    return formatWithFewestDecimals (proportion * 100.0f, 1, tolerance) + "%";
}

float toPercent (const juce::String& text) { return parseNumber (text) / 100.0f; }

juce::String fromGain (float decibels) { return formatDecibels (std::round (decibels * 100.0f) / 100.0f, true); }

juce::String fromTime (float seconds) { return formatTimeWithUnits (seconds, tolerance); }

juce::String fromRatio (float ratio) { return formatWithFewestDecimals (ratio, 3, tolerance / 10.0f) + "x"; }

juce::String fromSemitones (float semitones) { return formatWithFewestDecimals (semitones, 2, tolerance) + " st"; }

juce::String fromPitch (float note)
{
    return formatFrequency (noteToHertz (note), tolerance) + " (" + formatNoteName (note) + ")";
}

float toPitch (const juce::String& text)
{
    return startsWithNumber (text) ? hertzToNote (parseFrequency (text)) : parseNoteName (text);
}

juce::String fromFrequency (float hertz)
{
    // Low frequencies show their period instead of a note: 0.5 Hz comes with the text of 2
    // seconds.
    const auto aside = hertz > lowestNamedHertz ? formatNoteName (hertzToNote (hertz)) : fromTime (1.0f / hertz);
    // Below 1 Hz the tolerance shrinks with the value, to 0.00001 at 0.01 Hz, or it would swamp
    // small differences.
    return formatFrequency (hertz, hertz < 1.0f ? hertz * tolerance : tolerance) + " (" + aside + ")";
}

float toFrequency (const juce::String& text)
{
    return startsWithNumber (text) ? parseFrequency (text) : noteToHertz (parseNoteName (text));
}

juce::String fromBool (float value) { return value > 0.5f ? "On" : "Off"; }

float toBool (const juce::String& text)
{
    // Names go first; NaN from toChoice means that neither matched, and the text is then read as a
    // number.
    const auto named = toChoice ({ "Off", "On" }, text);
    return std::isnan (named) ? parseNumber (text) : named;
}

float toChoice (const juce::StringArray& choices, const juce::String& text)
{
    const auto index = choices.indexOf (text.trim(), true);
    return index >= 0 ? static_cast<float> (index) : unreadable;
}
} // namespace kiv::texts
