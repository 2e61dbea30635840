#include "core/dsp/MinMaxPyramid.h"

#include "core/dsp/Float4.h"
#include "core/dsp/Prefetch.h"

#include <algorithm>

namespace kiv
{
namespace
{
constexpr size_t chunkSize = blockSize;

/** Other threads read the stored values while they are written, so that both sides go through atomics. */
void storeRelaxed (float& slot, float value) noexcept
{
    std::atomic_ref (slot).store (value, std::memory_order_relaxed);
}

float loadRelaxed (const float& slot) noexcept
{
    // Loading changes nothing, whatever the atomic's interface asks for.
    return std::atomic_ref (const_cast<float&> (slot)).load (std::memory_order_relaxed);
}

/** Fewer entries than this are cheaper one at a time than with the setup of the vector passes. */
constexpr size_t fewEntries = 2 * Float4::size;

/** Merges neighbours into the entries of the next level, and returns how many. Minima and maxima are kept apart, so
    that four pairs merge at once; for samples both point at the same values. The outputs may be the inputs.
*/
size_t mergePairs (const float* mins, const float* maxs, size_t numEntries, MinMax& newest, bool newestIsUnpaired,
                   float* mergedMins, float* mergedMaxs) noexcept
{
    const MinMax last { mins[numEntries - 1], maxs[numEntries - 1] };
    size_t count = 0;

    if (newestIsUnpaired)
    {
        mergedMins[0] = std::min (newest.min, mins[0]);
        mergedMaxs[0] = std::max (newest.max, maxs[0]);
        count = 1;
    }

    auto i = count;

    // The newer value comes first in the vector forms, so that of two equal ones the older stays, as in std::min.
    for (; i + 2 * Float4::size <= numEntries; i += 2 * Float4::size, count += Float4::size)
    {
        Float4 olderMins, newerMins, olderMaxs, newerMaxs;
        deinterleave (Float4::load (mins + i), Float4::load (mins + i + Float4::size), olderMins, newerMins);
        deinterleave (Float4::load (maxs + i), Float4::load (maxs + i + Float4::size), olderMaxs, newerMaxs);
        min (newerMins, olderMins).store (mergedMins + count);
        max (newerMaxs, olderMaxs).store (mergedMaxs + count);
    }

    for (; i + 1 < numEntries; i += 2, ++count)
    {
        mergedMins[count] = std::min (mins[i], mins[i + 1]);
        mergedMaxs[count] = std::max (maxs[i], maxs[i + 1]);
    }

    newest = last;
    return count;
}
} // namespace

MinMaxPyramid::MinMaxPyramid (int size, int numLevels, SampleRing sampleRing)
    : levels (static_cast<size_t> (std::max (numLevels, 1))), freshSamples (0)
{
    auto capacity = static_cast<size_t> (std::max (size, 1));
    auto& samples = levels.front();
    samples.ringEntries = std::max (capacity, static_cast<size_t> (std::max (sampleRing.length, 0)));

    for (size_t k = 0; k < levels.size(); ++k, capacity = std::max<size_t> (capacity / 2, 1))
    {
        auto& level = levels[k];
        level.capacity = static_cast<int> (capacity);

        if (k == 0)
            continue;

        // The samples keep the whole of the oldest entry, and of the one that is not complete yet.
        if (k <= numDerivedLevels)
        {
            samples.ringEntries = std::max (samples.ringEntries, ((capacity + 1) << k) - 1);
            continue;
        }

        level.valuesPerEntry = 2;
        level.ringEntries = capacity;
        level.values = DynArray<float> (capacity * level.valuesPerEntry);
    }

    samples.valuesPerEntry = 1;
    samples.values =
        DynArray<float> (samples.ringEntries + static_cast<size_t> (std::max (sampleRing.contiguousSpan, 0)));
    freshSamples = FreshSamples (static_cast<int> (samples.ringEntries));
}

void MinMaxPyramid::push (std::span<const float> samples) noexcept
{
    for (size_t start = 0; start < samples.size(); start += chunkSize)
        pushChunk (samples.subspan (start, std::min (chunkSize, samples.size() - start)));
}

void MinMaxPyramid::pushChunk (std::span<const float> samples) noexcept
{
    std::array<float, chunkSize / 2> mins, maxs;

    auto& first = levels.front();
    const auto firstIsUnpaired = first.written % 2 != 0;
    first.append (samples);
    first.written += std::ssize (samples);
    freshSamples.add (static_cast<int> (samples.size()));
    auto count = mergePairs (samples.data(), samples.data(), samples.size(), first.newest, firstIsUnpaired, mins.data(),
                             maxs.data());

    for (size_t k = 1; k < levels.size() && count > 0; ++k)
    {
        auto& level = levels[k];

        if (count < fewEntries)
        {
            count = level.appendFew (mins.data(), maxs.data(), count);
            continue;
        }

        const auto newestIsUnpaired = level.written % 2 != 0;

        if (level.isStored())
            level.append (std::span (mins).first (count), std::span (maxs).first (count));

        level.written += static_cast<int64_t> (count);
        count = mergePairs (mins.data(), maxs.data(), count, level.newest, newestIsUnpaired, mins.data(), maxs.data());
    }
}

void MinMaxPyramid::clear() noexcept
{
    for (auto& level : levels)
    {
        level.writtenAtClear.store (level.written, std::memory_order_relaxed);
        level.newest = {};
    }

    freshSamples.forget();
}

MinMaxPyramid::View MinMaxPyramid::getView (int index, FixedPoint originOffset) const noexcept
{
    const auto& level = levels[static_cast<size_t> (index)];

    if (! level.isStored())
        return { &levels.front(), level.capacity, level.written, originOffset >> index, index };

    return { &level, level.capacity, level.written, originOffset >> index };
}

void MinMaxPyramid::silenceForgotten (int newestDelay, int oldestDelay) noexcept
{
    freshSamples.silenceForgotten (newestDelay, oldestDelay,
                                   [this] (int first, int last) { silenceSamples (first, last); });
}

const float* MinMaxPyramid::getSamplesFrom (int delay) const noexcept { return locateSample (delay); }

const float* MinMaxPyramid::locateSample (int delay) const noexcept
{
    const auto& samples = levels.front();
    const auto length = static_cast<int64_t> (samples.ringEntries);
    auto slot = static_cast<int64_t> (samples.writePosition) - 1 - delay;

    if (slot < 0)
        slot += length;

    if (slot < 0 || slot >= length) [[unlikely]]
        slot = (slot % length + length) % length;

    return samples.values.data() + slot;
}

void MinMaxPyramid::silenceSamples (int firstDelay, int lastDelay) noexcept
{
    auto& samples = levels.front();
    const std::span storage (samples.values);
    auto slot = static_cast<size_t> (locateSample (lastDelay) - storage.data());

    for (auto remaining = static_cast<size_t> (lastDelay - firstDelay + 1); remaining > 0; slot = 0)
    {
        const auto count = std::min (remaining, samples.ringEntries - slot);

        // Where it is, and where the start of the ring is repeated after its end.
        for (auto copy = slot; copy < storage.size(); copy += samples.ringEntries)
            for (size_t i = 0; i < std::min (count, storage.size() - copy); ++i)
                storeRelaxed (storage[copy + i], 0.0f);

        remaining -= count;
    }
}

void MinMaxPyramid::Level::append (std::span<const float> samples) noexcept
{
    const std::span storage (values);
    const auto numValues = samples.size();

    const auto store = [&] (size_t firstSlot, std::span<const float> run)
    {
        auto* slot = &storage[firstSlot];

        for (size_t i = 0; i < run.size(); ++i)
            storeRelaxed (slot[i], run[i]);
    };

    // In runs up to the end of the ring, so that the inner loop has no wrap to check.
    while (! samples.empty())
    {
        const auto run = samples.first (std::min (samples.size(), ringEntries - writePosition));
        store (writePosition, run);

        // The start of the ring once more after its end. More than once only if the ring is shorter than that.
        for (auto slot = writePosition + ringEntries; slot < storage.size(); slot += ringEntries)
            store (slot, run.first (std::min (run.size(), storage.size() - slot)));

        writePosition = writePosition + run.size() == ringEntries ? 0 : writePosition + run.size();
        samples = samples.subspan (run.size());
    }

    // The next call most likely writes as much again.
    prefetch (&storage[writePosition], std::min (numValues, ringEntries - writePosition));
}

void MinMaxPyramid::Level::append (std::span<const float> mins, std::span<const float> maxs) noexcept
{
    const std::span ring (values);
    const auto numValues = 2 * mins.size();

    while (! mins.empty())
    {
        const auto run = std::min (mins.size(), (ring.size() - writePosition) / 2);
        auto* slot = &ring[writePosition];

        for (size_t i = 0; i < run; ++i)
        {
            storeRelaxed (slot[2 * i], mins[i]);
            storeRelaxed (slot[2 * i + 1], maxs[i]);
        }

        writePosition = writePosition + 2 * run == ring.size() ? 0 : writePosition + 2 * run;
        mins = mins.subspan (run);
        maxs = maxs.subspan (run);
    }

    prefetch (&ring[writePosition], std::min (numValues, ring.size() - writePosition));
}

size_t MinMaxPyramid::Level::appendFew (float* mins, float* maxs, size_t count) noexcept
{
    // Kept in locals, since the compiler would otherwise reload the members after every store to the ring.
    auto* const ring = values.data();
    const auto ringSize = values.size();
    auto position = writePosition;
    auto serial = written;
    auto last = newest;
    size_t merged = 0;

    for (size_t i = 0; i < count; ++i)
    {
        const MinMax entry { mins[i], maxs[i] };

        if (ringSize > 0)
        {
            storeRelaxed (ring[position], entry.min);
            storeRelaxed (ring[position + 1], entry.max);
            position = position + 2 == ringSize ? 0 : position + 2;
        }

        // The older value first, as in the vector passes.
        if (serial++ % 2 != 0)
        {
            mins[merged] = std::min (last.min, entry.min);
            maxs[merged] = std::max (last.max, entry.max);
            ++merged;
        }

        last = entry;
    }

    writePosition = position;
    written = serial;
    newest = last;

    // The next push most likely writes as many entries again, into lines that left the cache long ago.
    if (ringSize > 0)
        prefetch (ring + position, std::min (2 * count, ringSize - position));

    return merged;
}

MinMax MinMaxPyramid::View::getEntry (int64_t age) const noexcept
{
    if (age < 0 || age >= capacity)
        return {};

    const auto serial = written - 1 - age;
    return level->read (serial << derivedShift, derivedShift);
}

MinMax MinMaxPyramid::Level::read (int64_t serial, int shift) const noexcept
{
    const auto clearedBefore = writtenAtClear.load (std::memory_order_relaxed);
    const auto count = size_t { 1 } << shift;

    if (serial + static_cast<int64_t> (count) <= clearedBefore)
        return {};

    const auto numEntries = static_cast<int64_t> (ringEntries);
    auto position = static_cast<size_t> ((serial % numEntries + numEntries) % numEntries) * valuesPerEntry;
    std::array<MinMax, size_t { 1 } << numDerivedLevels> entries {};

    for (size_t i = 0; i < count; ++i)
    {
        if (serial + static_cast<int64_t> (i) >= clearedBefore)
            entries[i] = { loadRelaxed (values[position]), loadRelaxed (values[position + valuesPerEntry - 1]) };

        position = position + valuesPerEntry == ringEntries * valuesPerEntry ? 0 : position + valuesPerEntry;
    }

    // Neighbours first, the older one on the left, as a push merges them: a derived entry equals a stored one to the
    // bit.
    for (auto width = count; width > 1; width /= 2)
        for (size_t i = 0; i < width / 2; ++i)
            entries[i] = { std::min (entries[2 * i].min, entries[2 * i + 1].min),
                           std::max (entries[2 * i].max, entries[2 * i + 1].max) };

    return entries[0];
}
} // namespace kiv
