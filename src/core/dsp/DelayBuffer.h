#pragma once

#include "core/dsp/Buffers.h"
#include "core/dsp/FixedPoint.h"
#include "core/dsp/FreshSamples.h"
#include "core/dsp/Interpolation.h"

namespace kiv
{
/** One channel's ring of past samples. Audio thread only, once built.

    Delay 0 is the sample written last, during a resync too; any other delay, even a negative one, wraps round the ring.
    What was written before the ring last forgot reads as silence, once silenceForgotten has been told where a block
    reads. The reads themselves write nothing.
*/
struct DelayBuffer
{
    /** The span is the number of samples that a pointer from getSamplesFrom reaches; at least 4. */
    explicit DelayBuffer (int length, int contiguousSpan = 2 * blockSize);

    int getLength() const noexcept { return length; }

    /** Appends any number of samples. */
    void write (std::span<const float>) noexcept;

    /** Steps back by that many samples and fades the coming ones in over them, so that resuming after a pause records
     * no click. */
    void startResync (int numSamples) noexcept;

    int getResyncRemaining() const noexcept { return resyncRemaining; }

    /** Makes everything written so far read as silence, at the cost of a few assignments. */
    void forget() noexcept;

    /** Sets every sample to 0, at a cost that grows with the length. */
    void clear() noexcept { clear (0, length); }

    /** Clears a part of the storage, for spreading the work over several blocks. Slots past the length are ignored. */
    void clear (int firstSlot, int numSlots) noexcept;

    /** After a block's writes and before its reads: they lie between those delays, the oldest included. Silences
        what was forgotten there, and costs a comparison once the ring has been written all round since it forgot.
    */
    void silenceForgotten (int newestDelay, int oldestDelay) noexcept
    {
        fresh.silenceForgotten (newestDelay, oldestDelay, [this] (int first, int last) { silence (first, last); });
    }

    /** Whether silenceForgotten may still have anything to do, anywhere or in that range of delays, for readers that
     * work out their reach only then. */
    bool holdsForgotten() const noexcept { return fresh.holdsForgotten(); }
    bool holdsForgotten (int newestDelay, int oldestDelay) const noexcept
    {
        return fresh.holdsForgotten (newestDelay, oldestDelay);
    }

    /** Points at the sample with that delay; newer ones follow it without a wrap, up to the contiguous span. */
    const float* getSamplesFrom (int delay) const noexcept { return locate (delay); }

    float getSample (int delay) const noexcept { return *locate (delay); }

    /** Interpolates among the four samples from the whole part of the delay on, so it reads one sample further back
     * than that. */
    float readCubic (FixedPoint delay) const noexcept
    {
        const auto* oldest = locate (wholePart (delay) + 3);
        return interpolateCubic (oldest[3], oldest[2], oldest[1], oldest[0], fractionalPart (delay));
    }

    /** The same for a block whose delay shrinks by one with each sample. The contiguous span must exceed a block by 3.
     */
    void readCubic (FixedPoint firstDelay, Block& output) const noexcept;

    /** Brings the samples from that delay on, and count - 1 newer ones, into the cache. */
    void prefetchFrom (int delay, size_t count) const noexcept;

private:
    const float* locate (int delay) const noexcept
    {
        auto slot = int64_t { newestSlot } - delay;

        if (slot < 0)
            slot += length;

        if (slot < 0 || slot >= length) [[unlikely]]
            slot = (slot % length + length) % length;

        return samples.data() + slot;
    }

    /** Sets the samples of those delays to 0, where they are and where they are repeated. */
    void silence (int firstDelay, int lastDelay) noexcept;

    void fadeIn (float sample) noexcept;
    void repeatAfterEnd (int firstSlot, int numSlots) noexcept;
    int getNextSlot() const noexcept { return newestSlot + 1 == length ? 0 : newestSlot + 1; }

    int length;

    /** The ring, then its start once more. */
    DynArray<float> samples;

    FreshSamples fresh;

    int newestSlot;
    int resyncRemaining = 0;

    /** The weight of the old content, as a fraction of 2^32. */
    uint32_t resyncGain = 0;
    uint32_t resyncStep = 0;
};
} // namespace kiv
