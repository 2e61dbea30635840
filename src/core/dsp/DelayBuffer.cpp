#include "core/dsp/DelayBuffer.h"

#include "core/dsp/Float4.h"
#include "core/dsp/Prefetch.h"

#include <algorithm>
#include <limits>

namespace kiv
{
DelayBuffer::DelayBuffer (int ringLength, int contiguousSpan)
    : length (std::max (ringLength, 1)),
      samples (static_cast<size_t> (length + contiguousSpan)),
      fresh (length),
      newestSlot (length - 1)
{
}

void DelayBuffer::write (std::span<const float> input) noexcept
{
    const auto numSamples = input.size();

    for (; resyncRemaining > 0 && ! input.empty(); input = input.subspan (1))
        fadeIn (input.front());

    while (! input.empty())
    {
        const auto firstSlot = getNextSlot();
        const auto count = std::min (static_cast<int> (input.size()), length - firstSlot);

        std::copy_n (input.begin(), count, samples.begin() + firstSlot);
        repeatAfterEnd (firstSlot, count);
        newestSlot = firstSlot + count - 1;
        fresh.add (count);
        input = input.subspan (static_cast<size_t> (count));
    }

    // The next call most likely writes as much again.
    const auto nextSlot = static_cast<size_t> (getNextSlot());
    prefetch (samples.data() + nextSlot, std::min (numSamples, samples.size() - nextSlot));
}

void DelayBuffer::startResync (int numSamples) noexcept
{
    if (numSamples <= 0)
        return;

    // Counted from the end of what was recorded, which a resync still running has not reached yet.
    const auto stepBack = numSamples - resyncRemaining;

    // The fade takes in what the samples stepped over hold, which must be silence where they were forgotten.
    silenceForgotten (0, stepBack - 1);
    newestSlot = static_cast<int> (locate (stepBack) - samples.data());

    if (stepBack >= 0)
        fresh.stepBack (stepBack);
    else
        fresh.add (-stepBack);

    resyncRemaining = numSamples;
    resyncGain = std::numeric_limits<uint32_t>::max();
    resyncStep = resyncGain / static_cast<uint32_t> (numSamples);
}

void DelayBuffer::forget() noexcept
{
    // A resync under way goes on fading over the samples ahead of the newest one, which no reader reaches.
    if (resyncRemaining > 0)
        silence (-resyncRemaining, -1);

    fresh.forget();
}

void DelayBuffer::clear (int firstSlot, int numSlots) noexcept
{
    const auto count = std::min (numSlots, length - firstSlot);

    if (count <= 0)
        return;

    std::fill_n (samples.begin() + firstSlot, count, 0.0f);
    repeatAfterEnd (firstSlot, count);
}

void DelayBuffer::readCubic (FixedPoint firstDelay, Block& output) const noexcept
{
    const CubicWeights weights (fractionalPart (firstDelay));
    const auto* oldest = locate (wholePart (firstDelay) + 3);

    for (size_t i = 0; i < output.size(); i += Float4::size, oldest += Float4::size)
        weights
            .apply (Float4::load (oldest + 3), Float4::load (oldest + 2), Float4::load (oldest + 1),
                    Float4::load (oldest))
            .store (&output[i]);
}

void DelayBuffer::prefetchFrom (int delay, size_t count) const noexcept { prefetch (locate (delay), count); }

void DelayBuffer::silence (int firstDelay, int lastDelay) noexcept
{
    auto slot = static_cast<int> (locate (lastDelay) - samples.data());

    for (auto remaining = lastDelay - firstDelay + 1; remaining > 0; slot = 0)
    {
        const auto count = std::min (remaining, length - slot);
        std::fill_n (samples.begin() + slot, count, 0.0f);
        repeatAfterEnd (slot, count);
        remaining -= count;
    }
}

void DelayBuffer::fadeIn (float sample) noexcept
{
    newestSlot = getNextSlot();
    fresh.add (1);
    auto& stored = samples[static_cast<size_t> (newestSlot)];
    stored = interpolateLinear (sample, stored, static_cast<float> (resyncGain) * 0x1p-32f);
    repeatAfterEnd (newestSlot, 1);

    resyncGain -= resyncStep;
    --resyncRemaining;
}

void DelayBuffer::repeatAfterEnd (int firstSlot, int numSlots) noexcept
{
    const auto storageSize = static_cast<int> (samples.size());

    // More than once only if the ring is shorter than the contiguous span.
    for (auto slot = firstSlot + length; slot < storageSize; slot += length)
        std::copy_n (samples.begin() + firstSlot, std::min (numSlots, storageSize - slot), samples.begin() + slot);
}
} // namespace kiv
