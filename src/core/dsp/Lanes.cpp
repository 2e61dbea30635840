/*
 * Converts between four separate blocks and one block of Float4s by transposing squares of four by
 * four samples. In the interleaved form, entry i holds sample i of all four blocks, one block to a
 * lane. Each pass handles samples i to i + 3, so the block size must be a multiple of four.
 */
#include "core/dsp/Lanes.h"

namespace kiv
{
void interleave (const std::array<const Block*, Float4::size>& sources, InterleavedBlock& destination) noexcept
{
    for (size_t i = 0; i < destination.size(); i += Float4::size)
    {
        auto a = Float4::load (sources[0]->data() + i);
        auto b = Float4::load (sources[1]->data() + i);
        auto c = Float4::load (sources[2]->data() + i);
        auto d = Float4::load (sources[3]->data() + i);
        transpose (a, b, c, d);
        destination[i] = a;
        destination[i + 1] = b;
        destination[i + 2] = c;
        destination[i + 3] = d;
    }
}

void deinterleave (const InterleavedBlock& source, FourBlocks& destinations) noexcept
{
    deinterleave (source, { &destinations[0], &destinations[1], &destinations[2], &destinations[3] });
}

void deinterleave (const InterleavedBlock& source, const std::array<Block*, Float4::size>& destinations) noexcept
{
    for (size_t i = 0; i < source.size(); i += Float4::size)
    {
        auto a = source[i];
        auto b = source[i + 1];
        auto c = source[i + 2];
        auto d = source[i + 3];
        transpose (a, b, c, d);
        // Stored in lane order: where destinations repeat, the last lane's samples stay.
        a.store (destinations[0]->data() + i);
        b.store (destinations[1]->data() + i);
        c.store (destinations[2]->data() + i);
        d.store (destinations[3]->data() + i);
    }
}
} // namespace kiv
