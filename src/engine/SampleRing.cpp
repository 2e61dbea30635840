#include "engine/SampleRing.h"

#include <algorithm>

namespace kiv
{
// A whole number of blocks, so that no write wraps.
SampleRing::SampleRing (int minimumCapacity)
    : samples (static_cast<size_t> ((minimumCapacity / blockSize + 1) * blockSize))
{
}

void SampleRing::clear (int numSilentSamples) noexcept
{
    // A block of zeros partly read keeps every later write within one stretch of the array.
    std::fill_n (samples.data(), blockSize, 0.0f);
    numWritten = blockSize;
    numRead = static_cast<std::uint64_t> (blockSize - numSilentSamples);
}

void SampleRing::clear (std::span<const Float> held) noexcept
{
    clear (static_cast<int> (held.size()));
    std::ranges::copy (held, samples.data() + blockSize - held.size());
}

void SampleRing::write (const Block& block) noexcept
{
    std::copy (block.begin(), block.end(), samples.data() + numWritten % samples.size());
    numWritten += block.size();
}

void SampleRing::read (std::span<Float> destination) noexcept
{
    if (numWritten - numRead < destination.size())
        return std::fill (destination.begin(), destination.end(), 0.0f);

    const auto start = static_cast<size_t> (numRead % samples.size());
    const auto beforeWrap = std::min (destination.size(), samples.size() - start);

    std::copy_n (samples.data() + start, beforeWrap, destination.data());
    std::copy_n (samples.data(), destination.size() - beforeWrap, destination.data() + beforeWrap);
    numRead += destination.size();
}
} // namespace kiv
