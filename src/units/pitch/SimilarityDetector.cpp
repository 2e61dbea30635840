#include "units/pitch/SimilarityDetector.h"

#include "core/dsp/Float4.h"

#include <algorithm>
#include <utility>

namespace kiv::pitch
{
namespace
{
constexpr int coarseStrideSamples = 16;
constexpr int fineRangeSamples = 32;

/** Higher than any real correlation, so that the first candidate never counts as a peak. */
constexpr float beforeFirstCandidate = 1.0e7f;

/** Candidates are correlated several at a time, which shares the loads of the reference and keeps the adders busy. */
constexpr size_t batchSize = 8;

template <size_t... candidate>
std::array<float, batchSize> correlate (std::span<const float> reference,
                                        const std::array<const float*, batchSize>& candidates,
                                        std::index_sequence<candidate...>) noexcept
{
    std::array<Float4, batchSize> partialSums;
    size_t i = 0;

    for (; i + Float4::size <= reference.size(); i += Float4::size)
    {
        const auto samples = Float4::load (&reference[i]);
        ((partialSums[candidate] += samples * Float4::load (candidates[candidate] + i)), ...);
    }

    std::array sums { partialSums[candidate].sum()... };

    for (; i < reference.size(); ++i)
        ((sums[candidate] += reference[i] * candidates[candidate][i]), ...);

    return sums;
}
} // namespace

FixedPoint SimilarityDetector::findMatch (Reference reference, FixedPoint shortestDelay, int rangeSamples) noexcept
{
    if (rangeSamples < 1)
        return shortestDelay;

    const auto end = shortestDelay + rangeSamples * fixedOne;

    // The reference, and every candidate of both searches: the last batch of either may reach past the end.
    const auto lastCandidate = wholePart (end) + static_cast<int> (batchSize - 1) * coarseStrideSamples;
    history.silenceForgotten (reference.delay, reference.delay + reference.length - 1);
    history.silenceForgotten (wholePart (shortestDelay), lastCandidate + reference.length - 1);

    const auto coarse = findPeak (reference, shortestDelay, end, coarseStrideSamples);

    // Centred on the coarse result, as far as the whole range allows.
    const auto fineRange = std::min (rangeSamples, fineRangeSamples) * fixedOne;
    const auto fineStart = std::clamp (coarse - fineRange / 2, shortestDelay, end - fineRange);
    return findPeak (reference, fineStart, fineStart + fineRange, 1);
}

FixedPoint SimilarityDetector::findPeak (Reference reference, FixedPoint first, FixedPoint end,
                                         int strideSamples) const noexcept
{
    const auto getStretch = [&] (int delay) { return history.getSamplesFrom (delay + reference.length - 1); };
    const std::span referenceSamples (getStretch (reference.delay), static_cast<size_t> (reference.length));
    const auto stride = strideSamples * fixedOne;

    auto bestDelay = first;
    auto best = 0.0f, previous = beforeFirstCandidate, beforePrevious = beforeFirstCandidate;

    for (auto delay = first; delay < end;)
    {
        std::array<const float*, batchSize> candidates;

        for (size_t i = 0; i < batchSize; ++i)
            candidates[i] = getStretch (wholePart (delay) + static_cast<int> (i) * strideSamples);

        for (const auto correlation : correlate (referenceSamples, candidates, std::make_index_sequence<batchSize>()))
        {
            if (delay < end && previous > beforePrevious && previous >= correlation && previous > best)
            {
                best = previous;
                bestDelay = delay - stride;
            }

            beforePrevious = std::exchange (previous, correlation);
            delay += stride;
        }
    }

    return bestDelay;
}
} // namespace kiv::pitch
