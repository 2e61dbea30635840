/*
 * Converts between semitones and frequency ratios, and between fractional MIDI notes and hertz.
 */
#pragma once

#include <cmath>

namespace kiv
{
/** The frequency of MIDI note 0. */
inline constexpr float noteZeroHertz = 8.175799f;

inline float semitonesToRatio (float semitones) noexcept { return std::exp2 (semitones / 12.0f); }

inline float ratioToSemitones (float ratio) noexcept { return 12.0f * std::log2 (ratio); }

inline float noteToHertz (float note) noexcept { return noteZeroHertz * semitonesToRatio (note); }

// The frequency must be above zero for a finite note; 440 Hz gives about 69.
inline float hertzToNote (float hertz) noexcept { return ratioToSemitones (hertz / noteZeroHertz); }
} // namespace kiv
