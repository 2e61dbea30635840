#pragma once

#include "core/dsp/DelayBuffer.h"

namespace kiv::pitch
{
/** Plays one Hann-windowed stretch of a shifter's rings at a time, and changes to the next at an exact sample. Audio
 * thread only. */
struct GrainPlayer
{
    /** Two octaves up at four times the rate. */
    static constexpr int maxSpeed = 16;

    /** The contiguous span that the rings must offer: a block is read without wrapping. */
    static constexpr int ringSpan = (maxSpeed + 1) * blockSize;

    /** As it is built, it is the idle state. */
    struct State
    {
        bool isSounding() const noexcept { return phase < 0u - step; }

        /** The change of the delay per sample, reading and recording taken together. */
        FixedPoint getDrift() const noexcept { return speed + writeTerm; }

        /** Measured back from the newest sample. */
        FixedPoint delay = 0;

        /** What reading adds to the delay per sample: negative when the grain plays forwards. */
        FixedPoint speed = fixedOne;

        /** What recording adds: one sample, or nothing while the rings are frozen. */
        FixedPoint writeTerm = 0;

        /** The place in the window and its change per sample, as fractions of 2^32. */
        uint32_t phase = 0, step = 0;
    };

    /** The state takes over at that sample of the next block rendered. */
    void switchAt (int offset, const State& state) noexcept;

    void stop() noexcept { *this = {}; }

    /** Adds a block of each ring to its channel's output. The rings already hold this block's recording. */
    void render (std::span<DelayBuffer> rings, std::span<Block> outputs) noexcept;

    State current;

private:
    void renderRun (std::span<DelayBuffer> rings, std::span<Block> outputs, int start, int end) noexcept;

    /** The grain has read lines that were recorded long ago, and goes on with the next ones in the next block. */
    void prefetchNextBlock (std::span<const DelayBuffer> rings) const noexcept;

    State pending;

    /** The block size when no state is pending. */
    int switchOffset = blockSize;
};
} // namespace kiv::pitch
