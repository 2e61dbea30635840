#include "core/dsp/MinMaxPyramid.h"

#include "core/dsp/Prefetch.h"

#include <algorithm>

namespace kiv
{
namespace
{
constexpr size_t chunkSize = blockSize;

MinMax toEntry (float sample) noexcept { return { sample, sample }; }

MinMax toEntry (MinMax entry) noexcept { return entry; }

MinMax merge (MinMax a, MinMax b) noexcept { return { std::min (a.min, b.min), std::max (a.max, b.max) }; }

/** Merges neighbours into the entries of the next level, and returns how many. The output may be the input. */
template <typename Entry>
size_t mergePairs (std::span<const Entry> entries, MinMax& newest, bool newestIsUnpaired, MinMax* output) noexcept
{
    const auto last = toEntry (entries.back());
    size_t count = 0;

    if (newestIsUnpaired)
        output[count++] = merge (newest, toEntry (entries.front()));

    for (auto i = count; i + 1 < entries.size(); i += 2)
        output[count++] = merge (toEntry (entries[i]), toEntry (entries[i + 1]));

    newest = last;
    return count;
}
} // namespace

MinMaxPyramid::MinMaxPyramid (int size, int numLevels) : levels (static_cast<size_t> (std::max (numLevels, 1)))
{
    auto capacity = static_cast<size_t> (std::max (size, 1));

    for (auto& level : levels)
    {
        level.capacity = static_cast<int> (capacity);
        level.valuesPerEntry = &level == &levels.front() ? 1 : 2;
        level.values = DynArray<std::atomic<float>> (capacity * level.valuesPerEntry);
        capacity = std::max<size_t> (capacity / 2, 1);
    }
}

void MinMaxPyramid::push (std::span<const float> samples) noexcept
{
    for (size_t start = 0; start < samples.size(); start += chunkSize)
        pushChunk (samples.subspan (start, std::min (chunkSize, samples.size() - start)));
}

void MinMaxPyramid::pushChunk (std::span<const float> samples) noexcept
{
    std::array<MinMax, chunkSize / 2> merged;

    const auto feed = [&merged] (Level& level, auto entries)
    {
        const auto newestIsUnpaired = level.written % 2 != 0;
        level.append (entries);
        level.written += std::ssize (entries);
        return mergePairs (entries, level.newest, newestIsUnpaired, merged.data());
    };

    auto count = feed (levels.front(), samples);

    for (size_t k = 1; k < levels.size() && count > 0; ++k)
        count = feed (levels[k], std::span<const MinMax> (merged.data(), count));
}

void MinMaxPyramid::clear() noexcept
{
    for (auto& level : levels)
    {
        level.writtenAtClear.store (level.written, std::memory_order_relaxed);
        level.newest = {};
    }
}

MinMaxPyramid::View MinMaxPyramid::getView (int index, FixedPoint originOffset) const noexcept
{
    const auto& level = levels[static_cast<size_t> (index)];
    return { &level, level.capacity, level.written, originOffset >> index };
}

void MinMaxPyramid::Level::append (std::span<const float> samples) noexcept
{
    const std::span ring (values);
    const auto numValues = samples.size();

    // In runs up to the end of the ring, so that the inner loop has no wrap to check.
    while (! samples.empty())
    {
        const auto run = std::min (samples.size(), ring.size() - writePosition);
        auto* slot = &ring[writePosition];

        for (size_t i = 0; i < run; ++i)
            slot[i].store (samples[i], std::memory_order_relaxed);

        writePosition = writePosition + run == ring.size() ? 0 : writePosition + run;
        samples = samples.subspan (run);
    }

    // The next call most likely writes as much again.
    prefetch (&ring[writePosition], std::min (numValues, ring.size() - writePosition));
}

void MinMaxPyramid::Level::append (std::span<const MinMax> entries) noexcept
{
    const std::span ring (values);
    const auto numValues = 2 * entries.size();

    while (! entries.empty())
    {
        const auto run = std::min (entries.size(), (ring.size() - writePosition) / 2);
        auto* slot = &ring[writePosition];

        for (size_t i = 0; i < run; ++i)
        {
            slot[2 * i].store (entries[i].min, std::memory_order_relaxed);
            slot[2 * i + 1].store (entries[i].max, std::memory_order_relaxed);
        }

        writePosition = writePosition + 2 * run == ring.size() ? 0 : writePosition + 2 * run;
        entries = entries.subspan (run);
    }

    prefetch (&ring[writePosition], std::min (numValues, ring.size() - writePosition));
}

MinMax MinMaxPyramid::View::getEntry (int64_t age) const noexcept
{
    if (age < 0 || age >= capacity)
        return {};

    const auto serial = written - 1 - age;

    if (serial < level->writtenAtClear.load (std::memory_order_relaxed))
        return {};

    const auto* entry = &level->values[static_cast<size_t> (serial % capacity) * level->valuesPerEntry];
    return { entry[0].load (std::memory_order_relaxed),
             entry[level->valuesPerEntry - 1].load (std::memory_order_relaxed) };
}
} // namespace kiv
