#pragma once

#include "core/dsp/MinMaxPyramid.h"

namespace kiv::pitch
{
/** Finds where a new grain will be in phase with the one before it, in the mono copy of what a shifter records that
    its scope keeps. Audio thread, once it is built.
*/
struct SimilarityDetector
{
    static constexpr int maxRangeSamples = 1024;

    /** The stretch to be matched: it ends at that delay. */
    struct Reference
    {
        int delay;
        int length;
    };

    /** What the recording's pyramid must keep of its samples, for delays up to that many samples. */
    static constexpr MinMaxPyramid::SampleRing getSampleRing (int maxDelaySamples) noexcept
    {
        return { maxDelaySamples + maxRangeSamples, maxRangeSamples };
    }

    /** The recording must keep the ring of samples given above, and outlive the detector. */
    explicit SimilarityDetector (MinMaxPyramid& recording) noexcept : history (recording) {}

    /** The delay, up to rangeSamples longer than the shortest, at which the signal is most like the reference. Where
     * the recording was cleared, it reads silence. */
    FixedPoint findMatch (Reference reference, FixedPoint shortestDelay, int rangeSamples) noexcept;

private:
    /** Tries delays from first to below end. Without a positive peak of the correlation among them, the first wins. */
    FixedPoint findPeak (Reference reference, FixedPoint first, FixedPoint end, int strideSamples) const noexcept;

    MinMaxPyramid& history;
};
} // namespace kiv::pitch
