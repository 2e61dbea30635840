#pragma once

#include "core/dsp/Buffers.h"
#include "core/dsp/Float4.h"

namespace kiv
{
/** A value that moves in a straight line through a block and is aimed anew before the next. Audio thread only.

    Aimed further ahead than one block, it covers only part of the way each time and so settles like a one-pole filter.
*/
struct Ramp
{
    void aimAt (float target, float samplesAhead = blockSize) noexcept { step = (target - value) / samplesAhead; }

    /** The value for a sample of the coming block. It does not move the ramp, which lets a loop vectorise. */
    float at (int index) const noexcept { return value + static_cast<float> (index + 1) * step; }

    /** The values for that sample and the three after it. */
    Float4 fourFrom (size_t index) const noexcept
    {
        return value + (static_cast<float> (static_cast<int> (index)) + Float4 (1.0f, 2.0f, 3.0f, 4.0f)) * step;
    }

    /** Calls the function with a reader of fourFrom. A ramp that stands still through the block reads as a constant,
        which lets a loop leave out whatever follows from it alone.
    */
    template <typename Function>
    void readInFours (Function function) const noexcept
    {
        // Rounding keeps the values in order, so when the ends are equal, so is every value between them. Either
        // reader holds a copy, which the samples cannot alias.
        if (const auto first = at (0); first == at (blockSize - 1))
            function ([constant = Float4 (first)] (size_t) noexcept { return constant; });
        else
            function ([ramp = *this] (size_t index) noexcept { return ramp.fourFrom (index); });
    }

    void finishBlock() noexcept { value = at (blockSize - 1); }

    /** Multiplies a block by the ramp and finishes the block. */
    void multiply (Block&) noexcept;

    /** Adds a block, multiplied by the ramp, to another and finishes the block. */
    void addMultiplied (const Block& source, Block& destination) noexcept;

    float value = 0.0f;
    float step = 0.0f;
};
} // namespace kiv
