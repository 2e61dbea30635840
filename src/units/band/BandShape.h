#pragma once

#include "core/dsp/Interpolation.h"
#include "units/band/ActualParameters.h"

namespace kiv::band
{
/** How far a band reaches on each side of its centre: positive for a band-pass, negative for a band-reject. */
float widthToSemitones (float width) noexcept;
float semitonesToWidth (float semitones) noexcept;

/** What a band's response is made of, apart from the transition, which depends on the resolution at each pitch. */
struct BandOutline
{
    BandOutline (const ActualParameters::Band& band, float silenceThreshold) noexcept;

    /** MIDI notes. */
    float lowerEdge, upperEdge;

    float bumpHeight;

    /** The gain where the shape is 1. It is 0 at both ends of the width's range, which switch the band off. */
    float amplitude;

    bool rejects;
};

/** The shape of a band at a pitch: 1 where it passes, 0 where it cuts, more on a bump. Its cube scales the amplitude.

    The steepness is 1 over the transition in semitones. Sample is float, or Float4 for four pitches at once.
*/
template <typename Sample>
Sample bandShape (const BandOutline& band, Sample pitch, Sample steepness) noexcept
{
    using std::abs, std::max, std::min;

    const auto edge = [&] (Sample semitonesInside)
    {
        const Sample distance = min (max (semitonesInside * steepness, Sample (-1.0f)), Sample (1.0f));
        return smoothstep<Sample> (0.5f * distance + 0.5f)
               + band.bumpHeight * (1.0f - smoothstep<Sample> (abs (distance)));
    };

    if (band.rejects)
        return edge (pitch - band.upperEdge) + edge (band.lowerEdge - pitch);

    return max (edge (pitch - band.lowerEdge) + edge (band.upperEdge - pitch) - 1.0f, Sample (0.0f));
}
} // namespace kiv::band
