#pragma once

#include "core/dsp/DelayBuffer.h"

namespace kiv::time
{
/** How the tape moved in one block. */
struct TapeMotion
{
    /** The tape samples that the block gave. */
    int numSamples = 0;

    /** Where the head stands behind the newest tape sample: above -1, and 0 at most. */
    FixedPoint fraction = 0;

    /** What each output sample adds to a distance behind the head: minus the speed. */
    FixedPoint step = 0;
};

/** Resamples the signal onto a tape that moves at any speed from 0 to 1. Audio thread only, once built. */
struct TapeWriter
{
    explicit TapeWriter (int numChannels);

    /** Replaces the start of each block by the tape samples that it gives. */
    TapeMotion process (std::span<Block> channels, float speed) noexcept;

    /** The input from before reads as silence; the tape keeps its pace. */
    void forget() noexcept;

private:
    DynArray<DelayBuffer> inputRings;

    /** Input samples that have not become tape samples yet. */
    float accumulator = 0.0f;
};
} // namespace kiv::time
