#pragma once

#include "units/band/BandShape.h"
#include "units/band/WeightedOverlapAddFft.h"

namespace kiv::band
{
/** The response of the whole bank after the mix, as one gain for each bin of each channel. Audio thread, once it is
 * built. */
struct BinGains
{
    using Row = std::array<float, WeightedOverlapAddFft::numBins>;

    explicit BinGains (const ProcessorSettings& settings);

    /** Does nothing when the values are those of the last call, which is how most frames find them. */
    void compute (const ActualParameters& parameters) noexcept;

    const Row& getRow (size_t channel) const noexcept { return channels[channel].gains; }

    /** Whether no band reaches the channel, so that its whole row holds the dry gain. */
    bool isFlat (size_t channel) const noexcept { return channels[channel].flat; }

private:
    struct Channel
    {
        Row gains {};
        bool flat = true;
    };

    bool isComputedFrom (const ActualParameters& parameters) const noexcept;
    void computeResponse (BandOutline outline, float slopeSemitones) noexcept;
    void addResponse (Channel& channel, float amplitude) noexcept;

    Row binPitches {};

    /** No transition may be narrower than two bins, or the filter would ring beyond its frame. */
    Row steepestTransitions {};

    Row response {};
    DynArray<float> weights;
    DynArray<Channel> channels;

    ActualParameters computedFrom;
    bool computed = false;
};
} // namespace kiv::band
