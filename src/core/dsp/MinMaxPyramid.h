#pragma once

#include "core/dsp/Buffers.h"
#include "core/dsp/FixedPoint.h"
#include "core/dsp/FreshSamples.h"

#include <atomic>

namespace kiv
{
struct MinMax
{
    float min = 0.0f;
    float max = 0.0f;

    bool operator== (const MinMax&) const = default;
};

/** The recent history of a signal at every zoom: an entry of level k holds the extremes of 2^k samples.

    One thread at a time writes. Views may be read on any thread meanwhile: every stored value is written and read
    elsewhere as an atomic. The writing thread may also read the samples back as they are.
*/
struct MinMaxPyramid
{
private:
    struct Level;

public:
    /** One level as it stood when the view was taken. It must not outlive the pyramid. */
    struct View
    {
        /** Age 0 is the newest entry. What is not there (never written, cleared, or beyond the capacity) reads as
         * silence. */
        MinMax getEntry (int64_t age) const noexcept;

        const Level* level = nullptr;
        int capacity = 0;
        int64_t written = 0;

        /** How many entries before the newest one the picture is anchored. */
        FixedPoint originOffset = 0;

        /** For a level that is worked out from the samples, to which the view then points: its index, the log2 of the
         * samples in an entry. 0 for a stored level. */
        int derivedShift = 0;
    };

    /** For an owner that reads the samples back itself, as a ring of past samples. */
    struct SampleRing
    {
        /** Where the delays wrap, unless the levels above the samples need a longer ring. */
        int length = 0;

        /** How many samples a pointer from getSamplesFrom reaches without a wrap. */
        int contiguousSpan = 0;
    };

    /** Level k holds size / 2^k entries, and at least one. */
    MinMaxPyramid (int size, int numLevels, SampleRing sampleRing);
    MinMaxPyramid (int size, int numLevels) : MinMaxPyramid (size, numLevels, SampleRing {}) {}

    void push (std::span<const float> samples) noexcept;
    void pushBlock (const Block& block) noexcept { push (block); }

    /** Silences the history, in the views already taken too, and in the samples read back. It takes the same short time
     * whatever the size. */
    void clear() noexcept;

    int getNumLevels() const noexcept { return static_cast<int> (levels.size()); }

    /** For the writing thread, which hands the view on. The offset is in samples. */
    View getView (int level, FixedPoint originOffset = 0) const noexcept;

    /** For the writing thread, after its pushes and before it reads the samples back: the reads lie between those
        delays, the oldest included. Silences there what came before a clear, which the views show as silence already.
    */
    void silenceForgotten (int newestDelay, int oldestDelay) noexcept;

    /** For the writing thread: points at the sample that many samples before the newest one, and newer ones follow it,
        up to the contiguous span. Any delay wraps round the ring; what came before a clear reads as silence where
        silenceForgotten was told of the read.
    */
    const float* getSamplesFrom (int delay) const noexcept;

private:
    /** The levels just above the samples are not stored but worked out from the samples when they are read. They
        would take most of what a push writes, and with that most of its misses in the cache, while displays read few
        of their entries.
    */
    static constexpr int numDerivedLevels = 2;

    struct Level
    {
        void append (std::span<const float> samples) noexcept;
        void append (std::span<const float> mins, std::span<const float> maxs) noexcept;

        /** Appends a few entries, and merges them in place as the next level's. Returns how many it merged. */
        size_t appendFew (float* mins, float* maxs, size_t count) noexcept;

        /** The entry with that serial number, or with a shift up to the number of derived levels, the extremes of the
         * 2^shift entries from there on. */
        MinMax read (int64_t serial, int shift = 0) const noexcept;

        bool isStored() const noexcept { return ! values.empty(); }

        /** Level 0 stores each sample once, and a little more than its capacity for the levels derived from it, then
            the start of its ring once more for the contiguous span. The derived levels store nothing, and the others
            store minimum and maximum in turn.
        */
        DynArray<float> values;
        size_t valuesPerEntry = 0;
        size_t ringEntries = 0;
        int capacity = 0;
        size_t writePosition = 0;
        int64_t written = 0;
        std::atomic<int64_t> writtenAtClear { 0 };

        /** Waits for its partner while the count of entries is odd. */
        MinMax newest;
    };

    void pushChunk (std::span<const float> samples) noexcept;
    const float* locateSample (int delay) const noexcept;
    void silenceSamples (int firstDelay, int lastDelay) noexcept;

    DynArray<Level> levels;

    /** Of the samples. */
    FreshSamples freshSamples;
};
} // namespace kiv
