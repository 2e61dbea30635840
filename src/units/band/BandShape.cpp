/*
 * Converts between a band's width parameter and semitones, and turns one band's values into the
 * edges, bump and amplitude that bandShape() works from.
 */
#include "units/band/BandShape.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/FastMath.h"

namespace kiv::band
{
namespace
{
constexpr float maxReachSemitones = 120.0f;
} // namespace

float widthToSemitones (float width) noexcept
{
    // The square law gives finer steps near a reach of 0: widths of 0.5 and 0.9 reach 30 and 1.2
    // semitones, -0.5 gives -30, and 0 gives the full 120.
    const auto reach = width < 0.0f ? width : 1.0f - width;
    return maxReachSemitones * std::abs (reach) * reach;
}

float semitonesToWidth (float semitones) noexcept
{
    const auto reach = std::sqrt (std::abs (semitones) / maxReachSemitones);
    return std::clamp (semitones < 0.0f ? -reach : 1.0f - reach, -1.0f, 1.0f);
}

BandOutline::BandOutline (const ActualParameters::Band& band, float silenceThreshold) noexcept
    : rejects (band.width < 0.0f)
{
    const auto reachSemitones = std::abs (widthToSemitones (band.width));
    const auto gain = std::abs (band.width) < 1.0f ? decibelsToGain (band.gain, silenceThreshold) : 0.0f;

    lowerEdge = band.pitch - reachSemitones;
    upperEdge = band.pitch + reachSemitones;
    bumpHeight = std::min (band.bump, reachSemitones);
    // A bump of 2 scales the gain by about 0.58, so the passed range gets quieter as the edges get
    // louder.
    amplitude = gain * fastInverseSqrt (1.0f + band.bump);
}
} // namespace kiv::band
