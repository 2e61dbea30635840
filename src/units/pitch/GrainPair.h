#pragma once

#include "units/pitch/GrainPlayer.h"
#include "units/pitch/SimilarityDetector.h"

namespace kiv::pitch
{
/** A shifter's two grain players, which take turns: as one fades out, the other fades in. Audio thread only. */
struct GrainPair
{
    struct Grain
    {
        /** 1 plays at the recorded pitch; below 0, backwards. */
        float playbackRate;

        int halfLengthSamples;

        /** At the middle of the grain. */
        float delaySamples;

        int searchRangeSamples;
        bool frozen;
    };

    explicit GrainPair (int maxDelaySamples) noexcept;

    /** Starts the grain at that sample of the coming block, and fades the previous one out from there. */
    void start (const Grain& grain, int offset, bool wasFrozen, SimilarityDetector& detector) noexcept;

    bool isNewestSounding() const noexcept { return players[newest].current.isSounding(); }
    void stopNewest() noexcept { players[newest].stop(); }
    void stopBoth() noexcept { players = {}; }

    /** The rings have stepped back: keeps the grain that is fading out on the sound that it was playing. */
    void followResync (int numSamples) noexcept { players[1 - newest].current.delay -= numSamples * fixedOne; }

    /** Overwrites the outputs. */
    void render (std::span<DelayBuffer> rings, std::span<Block> outputs) noexcept;

private:
    FixedPoint getStartDelay (const Grain& grain, FixedPoint drift) const noexcept;

    const FixedPoint delayLimit;
    std::array<GrainPlayer, 2> players;
    size_t newest = 0;
};
} // namespace kiv::pitch
