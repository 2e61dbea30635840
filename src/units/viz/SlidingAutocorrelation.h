#pragma once

#include "core/dsp/Buffers.h"
#include "core/realtime/TripleBuffer.h"

#include <cstdint>

namespace kiv::viz
{
/** The autocorrelation of the last 6144 samples of a signal, taken at a quarter of its rate.

    The audio thread only decimates and hands the window over. The one reader does the sums, so they cost nothing
    while nobody looks.
*/
struct SlidingAutocorrelation
{
    static constexpr int decimation = 4;
    static constexpr size_t windowLength = 1536;

    /** What stands for 1, in the samples and in the table. */
    static constexpr int fractionalBits = 24;
    static constexpr float fullScale = 1 << fractionalBits;

    /** For each lag, in decimated samples, the sum of the products of all pairs that far apart in the window. */
    using Table = std::array<int64_t, 512>;

    /** Audio thread. */
    void push (const Block&) noexcept;

    /** Reader: whether the window has moved since the last read. */
    bool isFresh() const noexcept { return windows.isFresh(); }

    /** Reader: brings the table up to date. */
    const Table& read() noexcept;

    /** Reader: the table as the last read left it. */
    const Table& getTable() const noexcept { return table; }

private:
    using Window = std::array<int32_t, windowLength>;

    /** A copy of the history as it stood after that many samples. A slot that was handed over lately lacks only the
        samples since, so the audio thread adds those instead of copying the whole window.
    */
    struct Snapshot
    {
        Window ring {};
        uint64_t numWritten = 0;
    };

    int32_t decimate (std::span<const float> group) noexcept;
    void bringUpToDate (Snapshot&) const noexcept;

    /** A cascaded integrator-comb filter. Unsigned, since the integrators are meant to wrap. */
    uint64_t integrator1 = 0, integrator2 = 0, comb1 = 0, comb2 = 0;

    /** A ring: the newest sample was written at numWritten - 1, modulo its length. */
    Window history {};
    uint64_t numWritten = 0;
    TripleBuffer<Snapshot> windows;

    /** The reader's copy, from the oldest sample to the newest. */
    Window window {};
    Table table {};
};
} // namespace kiv::viz
