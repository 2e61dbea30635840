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
    newestSlot = static_cast<int> (getSamplesFrom (numSamples - resyncRemaining) - samples.data());
    resyncRemaining = numSamples;
    resyncGain = std::numeric_limits<uint32_t>::max();
    resyncStep = resyncGain / static_cast<uint32_t> (numSamples);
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
    const auto* oldest = getSamplesFrom (wholePart (firstDelay) + 3);

    for (size_t i = 0; i < output.size(); i += Float4::size, oldest += Float4::size)
        weights
            .apply (Float4::load (oldest + 3), Float4::load (oldest + 2), Float4::load (oldest + 1),
                    Float4::load (oldest))
            .store (&output[i]);
}

void DelayBuffer::fadeIn (float sample) noexcept
{
    newestSlot = getNextSlot();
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
