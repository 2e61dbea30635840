#pragma once

#include "core/dsp/Buffers.h"
#include "core/dsp/Float4.h"

#include <algorithm>
#include <bit>

namespace kiv
{
/** The blocks of four voices, one after the other and side by side. */
using FourBlocks = std::array<Block, Float4::size>;
using InterleavedBlock = Buffer<Float4, blockSize>;

/** Room for scratch blocks that are written in full before they are read. Blocks of Float4 start at zero, which costs a
    pass over them each time; these start as they are.
*/
template <typename Blocks>
union Uncleared
{
    Uncleared() noexcept {}

    Blocks blocks;
};

void interleave (const std::array<const Block*, Float4::size>& sources, InterleavedBlock& destination) noexcept;
void deinterleave (const InterleavedBlock& source, FourBlocks& destinations) noexcept;

/** The destinations may repeat, for spare lanes that hold the same samples. */
void deinterleave (const InterleavedBlock& source, const std::array<Block*, Float4::size>& destinations) noexcept;

/** Up to four voices that run side by side in the lanes of a Float4.

    Spare lanes repeat the last voice: they compute what it computes, so they may even store it in the same places.
*/
template <typename Voice>
struct Lanes
{
    /** Takes the first four; there must be at least one. */
    explicit Lanes (std::span<const Voice> all) noexcept
        : voices (all.first (std::min<size_t> (all.size(), Float4::size)))
    {
    }

    /** These leave out the spare lanes. */
    size_t size() const noexcept { return voices.size(); }
    auto begin() const noexcept { return voices.begin(); }
    auto end() const noexcept { return voices.end(); }

    const Voice& operator[] (size_t lane) const noexcept { return voices[std::min (lane, size() - 1)]; }

    /** The four results of a function of a voice. */
    template <typename Function>
    auto each (Function get) const noexcept
    {
        return std::array { get ((*this)[0]), get ((*this)[1]), get ((*this)[2]), get ((*this)[3]) };
    }

    template <typename Function>
    Float4 gather (Function get) const noexcept
    {
        const auto [a, b, c, d] = each (get);
        return { a, b, c, d };
    }

    /** Turns a struct of floats from each voice into the same struct of Float4s. */
    template <typename Wide, typename Function>
    Wide gatherFields (Function get) const noexcept
    {
        const auto [a, b, c, d] =
            each ([&] (const Voice& voice) { return std::bit_cast<Fields<float, Wide>> (get (voice)); });
        Fields<Float4, Wide> fields;

        for (size_t i = 0; i < fields.size(); ++i)
            fields[i] = { a[i], b[i], c[i], d[i] };

        return std::bit_cast<Wide> (fields);
    }

    /** The way back; the function returns a reference. */
    template <typename Wide, typename Function>
    void scatterFields (Wide wide, Function get) const noexcept
    {
        const auto fields = std::bit_cast<Fields<std::array<float, Float4::size>, Wide>> (wide);

        for (size_t lane = 0; lane < size(); ++lane)
        {
            Fields<float, Wide> own;

            for (size_t i = 0; i < own.size(); ++i)
                own[i] = fields[i][lane];

            auto& narrow = get (voices[lane]);
            narrow = std::bit_cast<std::remove_reference_t<decltype (narrow)>> (own);
        }
    }

private:
    template <typename Field, typename Wide>
    using Fields = std::array<Field, sizeof (Wide) / sizeof (Float4)>;

    std::span<const Voice> voices;
};
} // namespace kiv
