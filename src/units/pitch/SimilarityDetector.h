#pragma once

#include "core/dsp/DelayBuffer.h"

namespace kiv::pitch
{
/** Keeps a mono copy of what a shifter records, and finds where a new grain will be in phase with the one before it.
    Audio thread, once it is built.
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

    explicit SimilarityDetector (int maxDelaySamples) : history (maxDelaySamples + maxRangeSamples, maxRangeSamples) {}

    void write (const Block& mono) noexcept { history.write (mono); }

    /** The delay, up to rangeSamples longer than the shortest, at which the signal is most like the reference. */
    FixedPoint findMatch (Reference reference, FixedPoint shortestDelay, int rangeSamples) const noexcept;

private:
    /** Tries delays from first to below end. Without a positive peak of the correlation among them, the first wins. */
    FixedPoint findPeak (Reference reference, FixedPoint first, FixedPoint end, int strideSamples) const noexcept;

    DelayBuffer history;
};
} // namespace kiv::pitch
