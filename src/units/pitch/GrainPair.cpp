#include "units/pitch/GrainPair.h"

#include "core/dsp/Channels.h"

#include <algorithm>
#include <limits>

namespace kiv::pitch
{
namespace
{
using State = GrainPlayer::State;

/** Two blocks and the interpolation's neighbours stay clear of the ring's end. */
constexpr int ringMarginSamples = 2 * blockSize + 3;

constexpr uint32_t windowMiddle = 1u << 31;

/** Takes the grain through the second half of its window, faster if it would otherwise overtake the recording. */
State fadeOut (State grain, int fadeSamples) noexcept
{
    if (fadeSamples * grain.getDrift() < -grain.delay)
    {
        const auto samplesToOvertake = grain.getDrift() == 0 ? 0 : -grain.delay / grain.getDrift();

        if (samplesToOvertake < 1 || samplesToOvertake > std::numeric_limits<int>::max())
            return {};

        fadeSamples = static_cast<int> (samplesToOvertake);
    }

    grain.phase = windowMiddle;
    grain.step = windowMiddle / static_cast<uint32_t> (fadeSamples);
    return grain;
}
} // namespace

GrainPair::GrainPair (int maxDelaySamples) noexcept
    : delayLimit ((maxDelaySamples - ringMarginSamples - SimilarityDetector::maxRangeSamples) * fixedOne)
{
}

void GrainPair::start (const Grain& grain, int offset, bool wasFrozen, SimilarityDetector& detector) noexcept
{
    constexpr auto maxRate = static_cast<float> (GrainPlayer::maxSpeed);

    State next { .speed = toFixedPoint (-std::clamp (grain.playbackRate, -maxRate, maxRate)),
                 .writeTerm = grain.frozen ? 0 : fixedOne,
                 .step = std::numeric_limits<uint32_t>::max() / static_cast<uint32_t> (2 * grain.halfLengthSamples) };

    auto previous = players[newest].current;

    const SimilarityDetector::Reference reference {
        .delay = wholePart (previous.delay + offset * previous.getDrift() + fixedOne - 1),
        .length = std::min (grain.searchRangeSamples, grain.halfLengthSamples)
    };

    next.delay = detector.findMatch (reference, getStartDelay (grain, next.getDrift()), grain.searchRangeSamples);

    if (previous.isSounding())
    {
        // This block was recorded, or not, before the freeze could change.
        const auto recordedAhead = (wasFrozen ? 0 : fixedOne) - next.writeTerm;

        previous.writeTerm = next.writeTerm;
        previous.delay += blockSize * recordedAhead + offset * previous.getDrift();
        players[newest].switchAt (offset, fadeOut (previous, grain.halfLengthSamples));
    }

    newest = 1 - newest;
    players[newest].switchAt (offset, next);
}

void GrainPair::render (std::span<DelayBuffer> rings, std::span<Block> outputs) noexcept
{
    clearChannels (outputs);

    for (auto& player : players)
        player.render (rings, outputs);
}

// The delays that the grain sweeps are centred on the wanted one, as far as both ends of the ring allow.
FixedPoint GrainPair::getStartDelay (const Grain& grain, FixedPoint drift) const noexcept
{
    const auto halfSweep = std::abs (drift) * grain.halfLengthSamples;
    const auto shortest = std::max (toFixedPoint (grain.delaySamples) - halfSweep, FixedPoint());
    const auto longest = std::min (shortest + 2 * halfSweep, delayLimit);

    return drift > 0 ? longest - 2 * halfSweep : longest;
}
} // namespace kiv::pitch
