#pragma once

#include "core/dsp/FreshSamples.h"
#include "core/dsp/Interpolation.h"
#include "core/dsp/Ramp.h"

namespace kiv::comb
{
/** A ring that can be read while the current block is still being written, for loops shorter than a block. Audio thread
   only.

    Slots count from the start of the ring. Its end is repeated in the margin before slot 0, so a read of up to a block
   never wraps. What was written before it last forgot reads as silence once silenceForgotten has been told how far
   the block reads.
*/
struct DelayLine
{
    static constexpr int margin = 2 * blockSize;

    /** Lines that run together should have different seeds: they then start at different places and do not compete for
     * the cache. */
    DelayLine (float longestDelaySamples, int seed);

    /** Forgets what it holds, at the cost of an assignment: every later read gives silence until it is written again.
     */
    void forget() noexcept { fresh.forget(); }

    /** Moves on to the next block, which the caller must fill. */
    void beginBlock() noexcept;

    /** Before the block's first write: the reads of this block lie between those delays, at any sample of it. */
    void silenceForgotten (float shortestDelay, float longestDelay) noexcept;

    float* getBlock() noexcept { return getSlots() + blockSlot; }
    float* getSlots() noexcept { return storage.data() + margin; }
    int getBlockSlot() const noexcept { return blockSlot; }
    int getLength() const noexcept { return length; }

    /** Reads behind each sample of the current block, interpolating linearly. */
    void read (const Block& delays, Block& output) noexcept;
    void read (float delay, Block& output) noexcept;

    /** The same read at one delay, four samples at a time, for a loop that does more with them. */
    struct SteadyRead
    {
        Float4 fourFrom (size_t index) const noexcept
        {
            return interpolateLinear (Float4::load (older + index + 1), Float4::load (older + index), fraction);
        }

        const float* older;
        Float4 fraction;
    };

    SteadyRead readSteadily (float delay) noexcept;

    /** Where a read of up to a block from this slot starts, which may be before slot 0 or wrapped to the end. */
    const float* getSamplesFrom (int slot) noexcept { return getSlots() + (slot < -margin ? slot + length : slot); }

private:
    /** Sets the samples of those ages to 0, counted back from the end of the block, in the margin too. */
    void silence (int firstAge, int lastAge) noexcept;

    int length;
    int blockSlot;
    DynArray<float> storage;

    /** Counts the block that is being written. */
    FreshSamples fresh;
};
} // namespace kiv::comb
