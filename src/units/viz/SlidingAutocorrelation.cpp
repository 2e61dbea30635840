/*
 * Decimates each block into a ring of integers and publishes a copy, from which the reader
 * computes the autocorrelation. The audio thread owns the ring and the filter; the reader owns the
 * window and the table, and the triple buffer is all they share.
 */
#include "units/viz/SlidingAutocorrelation.h"

#include <algorithm>
#include <utility>

namespace kiv::viz
{
namespace
{
int32_t toInteger (float sample) noexcept
{
    // The largest float that fits. In this order the comparisons catch a NaN too.
    constexpr auto limit = 0x1p31f - 128.0f;
    // As 128 times full scale is 2^31, samples between about -128 and 128 keep their value. Louder
    // ones stop at the limit, and a NaN becomes -limit.
    return static_cast<int32_t> (std::min (limit, std::max (-limit, sample * SlidingAutocorrelation::fullScale)));
}
} // namespace

void SlidingAutocorrelation::push (const Block& block) noexcept
{
    static_assert (windowLength % (blockSize / decimation) == 0);

    for (size_t start = 0; start < block.size(); start += decimation)
        history[numWritten++ % windowLength] = decimate (std::span (block).subspan (start, decimation));

    bringUpToDate (windows.getWriteSlot());
    windows.publish();
}

void SlidingAutocorrelation::bringUpToDate (Snapshot& snapshot) const noexcept
{
    // A slot that lags by more than a window is replaced whole.
    const auto missing = std::min (numWritten - snapshot.numWritten, uint64_t { windowLength });

    // At most two runs: to the end of the ring, then on from its start.
    for (auto done = uint64_t { 0 }; done < missing;)
    {
        // With 1600 written and a slot at 1500, 100 are missing: 36 from index 1500 to the end of
        // the ring, then 64 from index 0.
        const auto first = static_cast<size_t> ((numWritten - missing + done) % windowLength);
        const auto count = std::min (static_cast<size_t> (missing - done), windowLength - first);
        std::copy_n (history.begin() + static_cast<std::ptrdiff_t> (first), count,
                     snapshot.ring.begin() + static_cast<std::ptrdiff_t> (first));
        done += count;
    }

    snapshot.numWritten = numWritten;
}

int32_t SlidingAutocorrelation::decimate (std::span<const float> group) noexcept
{
    for (const auto sample : group)
    {
        integrator1 += static_cast<uint64_t> (toInteger (sample));
        integrator2 += integrator1;
    }

    const auto first = integrator2 - std::exchange (comb1, integrator2);
    const auto second = first - std::exchange (comb2, first);
    // Two integrators and two combs over groups of 4 amplify a steady signal by 16, which the
    // division takes out again.
    return static_cast<int32_t> (static_cast<int64_t> (second) / (decimation * decimation));
}

const SlidingAutocorrelation::Table& SlidingAutocorrelation::read() noexcept
{
    if (! isFresh())
        return table;

    const auto& snapshot = windows.read();
    // The next sample would overwrite this one, so it is the oldest: after 1600 samples, index 64.
    const auto oldest = static_cast<std::ptrdiff_t> (snapshot.numWritten % windowLength);
    std::ranges::rotate_copy (snapshot.ring, snapshot.ring.begin() + oldest, window.begin());

    for (size_t lag = 0; lag < table.size(); ++lag)
    {
        int64_t sum = 0;

        // Each product is shifted before it is added. It can come close to 2^62, so a few
        // unshifted ones would overflow the sum; shifted, they stay within 2^38.
        for (auto i = lag; i < window.size(); ++i)
            sum += (int64_t { window[i] } * window[i - lag]) >> fractionalBits;

        table[lag] = sum;
    }

    return table;
}
} // namespace kiv::viz
