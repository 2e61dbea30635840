#pragma once

#include "units/time/TapeWriter.h"

namespace kiv::time
{
/** A tap's two read heads: the newer grain fades in while the older fades out. Audio thread only.

    A grain always plays one tape sample for each output sample. Only where it starts follows the delay and the tape,
    so long grains crossfade between delays, and grains of a single sample bend the pitch.
*/
struct GrainPair
{
    explicit GrainPair (float sampleRate) noexcept;

    /** Takes the delay at once instead of gliding there through the next block. */
    void jumpTo (FixedPoint newDelay) noexcept;

    /** Reads one block of every line, which already holds this block's tape samples. Lengths are in tape samples. */
    void read (FixedPoint newDelay, float grainLength, const TapeMotion&, std::span<DelayBuffer> lines,
               std::span<Block> outputs) noexcept;

    /** Asks for the stretches of the lines that read is about to take, which lie far back and have long left the cache.
     * Called early enough, it spares read the wait. */
    void prefetch (const TapeMotion&, std::span<const DelayBuffer> lines) const noexcept;

private:
    struct Timeline;

    struct Heads
    {
        /** Distances behind the newest tape sample. */
        FixedPoint newer, older;

        /** Where the next grain starts. */
        FixedPoint delay;

        /** Wraps once in half a grain. */
        uint32_t phase = ~0u, newerIncrement = ~0u, olderIncrement = ~0u;
    };

    void advance (FixedPoint newDelay, float grainLength, const TapeMotion&, Timeline&) noexcept;

    Heads heads;
};
} // namespace kiv::time
