/*
 * Clears, mixes and rotates blocks of samples in place, and works out channel weights, without
 * allocating.
 */
#include "core/dsp/Channels.h"

#include "core/dsp/Interpolation.h"

#include <cmath>

namespace kiv
{
void clearChannels (std::span<Block> channels) noexcept
{
    for (auto& channel : channels)
        channel.fill (0.0f);
}

void mixChannels (std::span<const Block> sources, std::span<Block> destinations) noexcept
{
    // Four sources into two destinations: 0 and 2 go to the first, 1 and 3 to the second. Two into
    // four: each goes to two.
    for (size_t to = 0; to < destinations.size(); ++to)
        for (size_t from = 0; from < sources.size(); ++from)
            if (from % destinations.size() == to % sources.size())
                for (size_t i = 0; i < blockSize; ++i)
                    destinations[to][i] += sources[from][i];
}

void rotateChannels (std::span<Block> channels, float amount) noexcept
{
    if (channels.size() < 2)
        return;

    // A copy, since the loop overwrites each channel before the next one needs its old samples.
    auto previous = channels.back();

    for (auto& channel : channels)
    {
        for (size_t i = 0; i < blockSize; ++i)
        {
            const auto own = channel[i];
            channel[i] = interpolateLinear (own, previous[i], amount);
            previous[i] = own;
        }
    }
}

void computeChannelWeights (std::span<float> weights, int rank, int numVoices, float spread) noexcept
{
    const auto numChannels = static_cast<int> (weights.size());
    auto power = 0.0f;
    auto channel = 0;

    for (auto& weight : weights)
    {
        weight = voiceOwnsChannel (rank, numVoices, channel++, numChannels) ? 1.0f : spread * spread;
        power += weight * weight;
    }

    // A voice with a rank below numVoices owns channel rank % numChannels, so power is at least 1.
    // Two channels, two voices and no spread give weights of 1 and 0, scaled to about 1.414 and 0.
    const auto scale = std::sqrt (2.0f / power);

    for (auto& weight : weights)
        weight *= scale;
}
} // namespace kiv
