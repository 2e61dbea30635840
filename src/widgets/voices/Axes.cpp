/*
 * Builds the graduation settings of the cursor fields and does the range arithmetic behind them.
 * horizontal() holds the common look; pitch() and vertical() each change a few fields of its
 * result, and gain() builds on vertical(), so a change to the base reaches all four. The range
 * helpers leave the caller's range as it was.
 */
#include "widgets/voices/Axes.h"

#include "core/dsp/Notes.h"
#include "core/text/Formatting.h"

namespace kiv::axes
{
Settings horizontal (std::vector<int> steps, float spacing, ToText toText)
{
    return { .steps = std::move (steps),
             .minimumSpacing = spacing,
             .tickLengthFactor = 1.0f,
             .tickThickness = 0.125f,
             .text = { .show = true, .marginX = 10.0f, .toText = std::move (toText) } };
}

Settings vertical (std::vector<int> steps, float spacing, ToText toText)
{
    auto settings = horizontal (std::move (steps), spacing, std::move (toText));
    settings.horizontal = false;
    settings.reversed = true;
    return settings;
}

Settings pitch (std::vector<int> steps, float spacing)
{
    auto settings = horizontal (std::move (steps), spacing, noteToFrequencyText);
    settings.stepOffset = referenceNote;
    return settings;
}

Settings gain (float spacing)
{
    auto settings = vertical ({ 2, 6, 12 }, spacing, [] (float decibels) { return formatDecibels (decibels, true); });
    settings.text.maximumRank = 2;
    return settings;
}

juce::String noteToFrequencyText (float note) { return formatFrequency (noteToHertz (note), 0.0f); }

juce::String secondsToText (float seconds) { return formatTimeWithUnits (seconds, 0.001f); }

Range shifted (Range range, float offset)
{
    range.start += offset;
    range.end += offset;
    return range;
}

Range withEndMultiplied (Range range, float factor)
{
    range.end *= factor;
    return range;
}

// The range is set even while the axis is hidden, so it is current when the axis shows again. An
// end of exactly -80 dB still hides it.
void showGainRange (GraduationComponent& axis, const Range& decibels)
{
    constexpr auto inaudibleDecibels = -80.0f;

    axis.setVisible (decibels.end > inaudibleDecibels);
    axis.setNormalisableRange (decibels);
}

float getPosition (const Range& range, float value)
{
    // An empty range would lead to a division by zero. The tests state what must hold, so a NaN
    // fails them and gives 0 too.
    if (! (range.start < range.end && range.start < value && std::isfinite (range.end - range.start)))
        return 0.0f;

    // Over an unskewed range from 0 to 10, a value of 12 counts as 10 and gives 1.
    return range.convertTo0to1 (std::min (value, range.end));
}
} // namespace kiv::axes
