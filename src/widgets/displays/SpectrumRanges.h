#pragma once

#include <cmath>

namespace kiv
{
/** What a spectrum display shows: levels in decibels, and frequencies as note numbers. */
struct SpectrumRanges
{
    float minDb = -96.0f, maxDb = 0.0f;

    /** The note at the left edge, and the semitones across the width. */
    float frequencyOffset = 16.0f, frequencyRange = 120.0f;

    bool operator== (const SpectrumRanges&) const = default;

    /** A picture that colours by level needs a span between the two: each new level stays this far from the other. */
    static constexpr float narrowestSpanDb = 0.01f;

    void setMinDbBelowMax (float decibels) noexcept { minDb = decibels < maxDb ? decibels : maxDb - narrowestSpanDb; }
    void setMaxDbAboveMin (float decibels) noexcept { maxDb = minDb < decibels ? decibels : minDb + narrowestSpanDb; }

    bool isDrawable() const noexcept
    {
        return std::isfinite (minDb + maxDb + frequencyOffset + frequencyRange) && frequencyRange > 0.0f;
    }

    /** 0 at the lowest level and 1 at the highest, also when the two have met or crossed. */
    float levelToProportion (float decibels) const noexcept
    {
        return (decibels - minDb) / (minDb < maxDb ? maxDb - minDb : narrowestSpanDb);
    }

    float xToNote (float x, float width) const noexcept { return x / width * frequencyRange + frequencyOffset; }
};
} // namespace kiv
