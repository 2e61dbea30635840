#include "core/dsp/Ramp.h"

namespace kiv
{
// Both work on a copy of the ramp, which the samples cannot alias.

void Ramp::multiply (Block& block) noexcept
{
    const auto ramp = *this;

    for (size_t i = 0; i < block.size(); i += Float4::size)
        (Float4::load (&block[i]) * ramp.fourFrom (i)).store (&block[i]);

    finishBlock();
}

void Ramp::addMultiplied (const Block& source, Block& destination) noexcept
{
    const auto ramp = *this;

    for (size_t i = 0; i < source.size(); i += Float4::size)
        (Float4::load (&destination[i]) + Float4::load (&source[i]) * ramp.fourFrom (i)).store (&destination[i]);

    finishBlock();
}
} // namespace kiv
