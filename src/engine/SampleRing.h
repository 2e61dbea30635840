#pragma once

#include "core/dsp/Buffers.h"

#include <cstdint>

namespace kiv
{
/** One channel's samples, written a block at a time and read in any lengths. Audio thread only, once built. */
struct SampleRing
{
    explicit SampleRing (int minimumCapacity);

    /** Forgets every sample and holds this much silence instead, at most a block. */
    void clear (int numSilentSamples) noexcept;

    /** Forgets every sample and holds these instead, at most a block, to be read first. */
    void clear (std::span<const Float> held) noexcept;

    /** The caller keeps the fill within the capacity. */
    void write (const Block& block) noexcept;

    /** Takes the oldest samples, or gives silence and takes nothing while there are too few. */
    void read (std::span<Float> destination) noexcept;

private:
    DynArray<Float> samples;
    std::uint64_t numWritten = 0, numRead = 0;
};
} // namespace kiv
