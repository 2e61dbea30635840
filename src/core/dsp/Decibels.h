#pragma once

#include <cmath>
#include <limits>

namespace kiv
{
inline constexpr float octavesPerDecibel = 0.1660964f;
inline constexpr float decibelsPerOctave = 6.0206f;

/** The two gains below which a level counts as silence: about -96 dB and -114 dB. */
inline constexpr float silenceAt16Bits = 0x1p-16f;
inline constexpr float silenceAt19Bits = 0x1p-19f;

/** A gain below the threshold becomes exactly 0. */
inline float decibelsToGain (float decibels, float silenceThreshold = 0.0f) noexcept
{
    const auto gain = std::exp2 (decibels * octavesPerDecibel);
    return gain < silenceThreshold ? 0.0f : gain;
}

/** A gain of 0, or one below the threshold, becomes minus infinity. */
inline float gainToDecibels (float gain, float silenceThreshold = 0.0f) noexcept
{
    return gain < silenceThreshold ? -std::numeric_limits<float>::infinity() : decibelsPerOctave * std::log2 (gain);
}
} // namespace kiv
