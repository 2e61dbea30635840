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

    bool isDrawable() const noexcept
    {
        return std::isfinite (minDb + maxDb + frequencyOffset + frequencyRange) && frequencyRange > 0.0f;
    }

    /** 0 at the lowest level and 1 at the highest, also when the two have met or crossed. */
    float levelToProportion (float decibels) const noexcept
    {
        constexpr auto narrowestSpan = 0.01f;
        return (decibels - minDb) / (minDb < maxDb ? maxDb - minDb : narrowestSpan);
    }

    float xToNote (float x, float width) const noexcept { return x / width * frequencyRange + frequencyOffset; }
};
} // namespace kiv
