/*
 * Turns typed or stored text into numbers by taking pieces off its front. The parsers for typed
 * text first bring it to one spelling, then call takeNumber, which returns the number and leaves
 * the remainder to be read as a unit, an octave or a further term. Numbers from typed text pass
 * through narrow on their way to float. readNumber skips the spelling step and accepts no
 * remainder.
 */
#include "core/text/Parsing.h"

#include "core/text/Utf8.h"

#include <charconv>

namespace kiv
{
namespace
{
constexpr auto unreadable = std::numeric_limits<float>::quiet_NaN();

/** Takes a finite number off the front of the text. Independent of the locale. */
std::optional<double> takeNumber (juce::String& text)
{
    // std::from_chars refuses a leading plus, so it goes first. This string has to outlive the
    // pointers into it.
    const auto trimmed = text.trimStart().trimCharactersAtStart ("+").toStdString();
    const auto* end = trimmed.data() + trimmed.size();

    auto number = 0.0;
    const auto [rest, error] = std::from_chars (trimmed.data(), end, number);

    // std::from_chars also reads "inf" and "nan", hence the second test. On failure the text stays
    // as it was, which parseNoteName relies on.
    if (error != std::errc() || ! std::isfinite (number))
        return {};

    text = juce::String::fromUTF8 (rest, static_cast<int> (end - rest)).trimStart();
    return number;
}

juce::String normaliseTyped (const juce::String& text)
{
    // A comma counts as a decimal point, so "1,5" gives 1.5 and "1,000" gives 1.
    return text.trim().replaceCharacter (',', '.').replace (utf8 ("−"), "-").replace (utf8 ("µ"), "u").toLowerCase();
}

float narrow (double number)
{
    // Converting a double beyond the range of float is undefined, so 1e300 becomes the largest
    // float.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float> (std::clamp (number, -largest, largest));
}

std::optional<double> getSecondsPerUnit (const juce::String& unit)
{
    static constexpr std::pair<const char*, double> units[] { { "us", 1.0e-6 },  { "ms", 0.001 },     { "s", 1.0 },
                                                              { "m", 60.0 },     { "h", 3600.0 },     { "d", 86400.0 },
                                                              { "w", 604800.0 }, { "y", 31536000.0 }, { "", 1.0 } };

    // The first match wins: "ms" must stand before "m", which then takes "min". Every text starts
    // with an empty one, so the last entry needs its own test.
    for (const auto& [start, seconds] : units)
        if (*start == 0 ? unit.isEmpty() : unit.startsWith (start))
            return seconds;

    return {};
}
} // namespace

std::optional<double> readNumber (const juce::var& stored)
{
    if (stored.isString())
    {
        auto text = stored.toString();
        const auto number = takeNumber (text);
        return text.isEmpty() ? number : std::nullopt;
    }

    if ((stored.isDouble() || stored.isInt() || stored.isInt64() || stored.isBool())
        && std::isfinite (static_cast<double> (stored)))
        return static_cast<double> (stored);

    return {};
}

float parseNumber (const juce::String& text)
{
    auto rest = normaliseTyped (text);
    const auto number = takeNumber (rest);
    return number ? narrow (*number) : unreadable;
}

float parseDecibels (const juce::String& text)
{
    const auto typed = normaliseTyped (text);
    return typed.startsWith (utf8 ("-∞")) || typed.startsWith ("-inf") ? -120.0f : parseNumber (typed);
}

float parseFrequency (const juce::String& text)
{
    auto rest = normaliseTyped (text);
    const auto number = takeNumber (rest);

    if (! number)
        return unreadable;

    // "2.5k" gives 2500. The text is in lower case by now, and a lone "m" does not scale.
    return narrow (*number * (rest.startsWith ("k") ? 1000.0 : rest.startsWith ("mhz") ? 1.0e6 : 1.0));
}

float parseNoteName (const juce::String& text)
{
    constexpr auto defaultOctave = 4.0;

    auto rest = normaliseTyped (text);
    // The position in the string is the semitone above C: "e" is at 4, "f" at 5 and "a" at 9.
    auto degree = rest.isEmpty() || rest[0] == ' ' ? -1 : juce::String ("c d ef g a b").indexOfChar (rest[0]);

    if (degree < 0)
        return unreadable;

    rest = rest.substring (1);

    if (rest[0] == '#' || rest[0] == 'b')
    {
        degree += rest[0] == '#' ? 1 : -1;
        rest = rest.substring (1);
    }

    const auto octave = takeNumber (rest);

    if (! octave && rest.isNotEmpty())
        return unreadable;

    const auto cents = takeNumber (rest).value_or (0.0);
    // "C#3 -20 ct" has degree 1, octave 3 and -20 cents: 4 * 12 + 1 - 0.2 = 48.8. "A" alone gives
    // 69.
    return narrow ((octave.value_or (defaultOctave) + 1.0) * 12.0 + degree + cents / 100.0);
}

float parseTime (const juce::String& text)
{
    auto rest = normaliseTyped (text);
    std::optional<double> total;

    while (const auto number = takeNumber (rest))
    {
        const auto unit = rest.initialSectionContainingOnly ("abcdefghijklmnopqrstuvwxyz");
        const auto secondsPerUnit = getSecondsPerUnit (unit);

        if (! secondsPerUnit)
            return unreadable;

        // Only the first term of a compound time carries the sign.
        const auto seconds = *number * *secondsPerUnit;
        // "-1 min 30 s" adds -30 to -60. copysign also sees the sign of a zero, so "-0 min 30 s"
        // gives -30.
        total = total ? *total + std::copysign (seconds, *total) : seconds;
        rest = rest.substring (unit.length());
    }

    return total ? narrow (*total) : unreadable;
}
} // namespace kiv
