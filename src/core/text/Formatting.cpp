/*
 * Turns numbers into short display text: levels, frequencies, note names, times and clock
 * readings. Most formatters pick a unit by size, scale the value to it and let
 * formatWithFewestDecimals choose how many digits to show, which formatFixed then writes out.
 * Times of a minute or more recurse between formatTimeWithUnits and formatCompoundTime, one unit
 * per turn. Nothing is kept between calls.
 */
#include "core/text/Formatting.h"

#include "core/text/Utf8.h"

#include <charconv>

namespace kiv
{
namespace
{
constexpr float silenceDecibels = -120.0f;
constexpr float endlessSeconds = 1.0e10f;

juce::String formatFixed (float value, int decimals)
{
    std::array<char, 64> digits;
    // to_chars writes no terminating null, so the text is cut by the returned end pointer.
    const auto end =
        std::to_chars (digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals).ptr;
    const juce::String text (digits.data(), static_cast<std::size_t> (end - digits.data()));

    // What rounds to zero has no sign.
    return text.containsOnly ("-0.") ? text.trimCharactersAtStart ("-") : text;
}

juce::String formatCompoundTime (float seconds, float tolerance)
{
    struct Unit
    {
        double seconds;
        const char* text;
    };

    static constexpr std::array<Unit, 5> units {
        { { 31536000.0, " y" }, { 604800.0, " w" }, { 86400.0, " d" }, { 3600.0, " h" }, { 60.0, " min" } }
    };

    // The search stops short of the last unit, so that minutes are the fallback and the
    // dereference is always valid.
    const auto unit = *std::find_if (units.begin(), units.end() - 1,
                                     [&] (const Unit& candidate) { return candidate.seconds <= std::abs (seconds); });
    const auto count = static_cast<int> (seconds / unit.seconds);
    // The count carries the sign, so the rest is made positive: -90 s gives -1 and 30, hence "-1
    // min 30 s".
    const auto remainder = static_cast<float> (std::abs (seconds - count * unit.seconds));
    const auto whole = juce::String (count) + unit.text;
    return remainder == 0.0f ? whole : whole + " " + formatTimeWithUnits (remainder, tolerance);
}
} // namespace

juce::String formatWithFewestDecimals (float value, int maxDecimals, float tolerance)
{
    if (std::isnan (value))
        return "-";

    if (std::isinf (value))
        return utf8 (value < 0.0f ? "-∞" : "+∞");

    auto decimals = 0;

    // The tolerance is measured in steps of the last digit shown, since the value is scaled first.
    // With none, 2.5 fails at scale 1 and passes at 10, giving one decimal.
    for (auto scale = 1.0f; decimals < maxDecimals; ++decimals, scale *= 10.0f)
        if (std::abs (value * scale - std::round (value * scale)) <= tolerance)
            break;

    return formatFixed (value, decimals);
}

juce::String formatDecibels (float decibels, bool withUnit)
{
    const auto number = decibels <= silenceDecibels ? utf8 ("-∞") : formatWithFewestDecimals (decibels, 2, 0.0f);
    return withUnit ? number + " dB" : number;
}

juce::String formatFrequency (float hertz, float tolerance)
{
    static constexpr std::array decades { 1.0e-5f, 1.0e-4f, 0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f };

    // Counts the decades above the value, which keeps about four significant digits: 440 has only
    // 1000 above it and gets up to one decimal, 50 gets two. From 1000 up the count is zero.
    if (const auto decimals = decades.end() - std::upper_bound (decades.begin(), decades.end(), hertz); decimals > 0)
        return formatWithFewestDecimals (hertz, static_cast<int> (decimals), tolerance) + " Hz";

    if (hertz < 1.0e6f)
        return formatWithFewestDecimals (hertz / 1000.0f, 2, tolerance) + " kHz";

    return formatWithFewestDecimals (hertz / 1.0e6f, 2, tolerance) + " MHz";
}

juce::String formatNoteName (float note)
{
    static constexpr std::array names { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    constexpr auto furthestNote = 1.0e6f;

    // Negated so that NaN is caught too; the bound keeps the conversion to int in range.
    if (! (std::abs (note) < furthestNote))
        return "-";

    const auto nearest = juce::roundToInt (note);
    const auto cents = juce::roundToInt ((note - static_cast<float> (nearest)) * 100.0f);
    const auto degree = juce::negativeAwareModulo (nearest, 12);
    // Taking the degree off first makes the division exact below zero too: 69 gives 9 and "A4", -1
    // gives 11 and "B-2".
    const auto name = names[static_cast<std::size_t> (degree)] + juce::String ((nearest - degree) / 12 - 1);
    return cents == 0 ? name : name + (cents > 0 ? " +" : " ") + juce::String (cents) + " ct";
}

juce::String formatTimeWithUnits (float seconds, float tolerance)
{
    const auto magnitude = std::abs (seconds);

    if (magnitude == 0.0f)
        return "0 s";

    if (! (magnitude <= endlessSeconds))
        return utf8 (seconds < 0.0f ? "-∞" : "+∞");

    if (magnitude < 0.001f)
        return formatWithFewestDecimals (seconds * 1.0e6f, 2, tolerance) + utf8 (" µs");

    if (magnitude < 1.0f)
        return formatWithFewestDecimals (seconds * 1000.0f, 2, tolerance) + " ms";

    if (magnitude < 60.0f)
        return formatWithFewestDecimals (seconds, 2, tolerance) + " s";

    return formatCompoundTime (seconds, tolerance);
}

juce::String formatDuration (float seconds, bool withMilliseconds)
{
    // NaN and negative input count as zero, and the cap keeps infinity out of the integer
    // conversion. Fractions of a millisecond are cut, not rounded.
    const auto milliseconds =
        seconds > 0.0f ? static_cast<juce::int64> (std::min (seconds, endlessSeconds) * 1000.0f) : 0;
    const auto wholeSeconds = milliseconds / 1000;
    const auto padded = [] (juce::int64 number, int width) { return juce::String (number).paddedLeft ('0', width); };

    const auto hours = wholeSeconds / 3600 % 24;
    const auto minutes = wholeSeconds / 60 % 60;
    // Minutes are padded only after hours: 65 s reads "1:05", 3725 s "1:02:05".
    const auto start = hours > 0 ? juce::String (hours) + ":" + padded (minutes, 2) : juce::String (minutes);
    const auto text = start + ":" + padded (wholeSeconds % 60, 2);
    return withMilliseconds ? text + "." + padded (milliseconds % 1000, 3) : text;
}
} // namespace kiv
