#pragma once

#include "core/dsp/Buffers.h"

namespace kiv
{
void clearChannels (std::span<Block>) noexcept;

/** Adds the sources to the destinations, unscaled: repeated when there are fewer of them, folded when there are more.
 */
void mixChannels (std::span<const Block> sources, std::span<Block> destinations) noexcept;

/** Moves every channel towards the one before it, and the first towards the last. At 1 they have changed places. */
void rotateChannels (std::span<Block>, float amount) noexcept;

/** Whether a channel is one of a voice's own when the sounding voices and the channels are dealt out to each other in
   turn. The rank is the voice's place among the sounding voices, from 0.
*/
constexpr bool voiceOwnsChannel (int rank, int numVoices, int channel, int numChannels) noexcept
{
    return rank % numChannels == channel % numVoices;
}

/** Fills in a voice's weight for each channel: 1 on its own, spread squared on the others, scaled so that the squares
 * sum to 2. */
void computeChannelWeights (std::span<float> weights, int rank, int numVoices, float spread) noexcept;

/** A voice's weights, worked out again only when its rank, the number of voices or its spread changes. */
struct ChannelWeights
{
    explicit ChannelWeights (size_t numChannels) : weights (numChannels) {}

    void update (int rank, int numVoices, float spread) noexcept
    {
        if (rank != lastRank || numVoices != lastNumVoices || spread != lastSpread)
        {
            computeChannelWeights (weights, rank, numVoices, spread);
            lastRank = rank;
            lastNumVoices = numVoices;
            lastSpread = spread;
        }
    }

    size_t size() const noexcept { return weights.size(); }
    float operator[] (size_t channel) const noexcept { return weights[channel]; }

private:
    DynArray<float> weights;
    int lastRank = -1, lastNumVoices = 0;
    float lastSpread = 0.0f;
};
} // namespace kiv
