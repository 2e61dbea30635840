/*
 * Scales blocks of samples by a ramp, four samples at a time, then moves the ramp to the block's
 * end so that the next block carries on without a jump.
 */
#include "core/dsp/Ramp.h"

namespace kiv
{
void Ramp::multiply (Block& block) noexcept
{
    readInFours (
        [&] (auto factorsFrom)
        {
            for (size_t i = 0; i < block.size(); i += Float4::size)
                (Float4::load (&block[i]) * factorsFrom (i)).store (&block[i]);
        });

    finishBlock();
}

void Ramp::addMultiplied (const Block& source, Block& destination) noexcept
{
    readInFours (
        [&] (auto factorsFrom)
        {
            for (size_t i = 0; i < source.size(); i += Float4::size)
                (Float4::load (&destination[i]) + Float4::load (&source[i]) * factorsFrom (i)).store (&destination[i]);
        });

    finishBlock();
}
} // namespace kiv
