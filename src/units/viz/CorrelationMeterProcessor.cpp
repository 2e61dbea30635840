/*
 * Sums the squares of each channel and the sample-by-sample likeness of each pair over a window,
 * then publishes the averages for readers on other threads. process adds up block by block and
 * calls publish once the window is full, which also clears the sums for the next one. The order in
 * which process walks the pairs must match the index that getCorrelation computes.
 */
#include "units/viz/CorrelationMeterProcessor.h"

#include "core/dsp/Float4.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace kiv::viz
{
namespace
{
constexpr float windowSeconds = 1.0f / 30.0f;

constexpr int countPairs (int numChannels) noexcept { return numChannels * (numChannels - 1) / 2; }

template <typename Term>
float sumOver (const Block& first, const Block& second, Term term) noexcept
{
    // Four samples at a time, so blockSize must be a multiple of Float4::size.
    Float4 sum;

    for (size_t i = 0; i < blockSize; i += Float4::size)
        sum += term (Float4::load (&first[i]), Float4::load (&second[i]));

    return sum.sum();
}

/** 1 for equal samples, -1 for opposite ones, and 0 when either is silent. */
constexpr auto likeness = [] (Float4 a, Float4 b) noexcept { return 2.0f * a * b / (a * a + b * b + 1.0e-16f); };
} // namespace

CorrelationMeterProcessor::CorrelationMeterProcessor (int numChannels, float sampleRate)
    : windowLength (static_cast<int> (sampleRate * windowSeconds)),
      pairs (static_cast<size_t> (countPairs (numChannels))),
      channels (static_cast<size_t> (numChannels))
{
}

void CorrelationMeterProcessor::process (std::span<const Block> inputs) noexcept
{
    auto pair = pairs.begin();

    for (size_t channel = 0; channel < channels.size(); ++channel)
    {
        channels[channel].accumulator += sumOver (inputs[channel], inputs[channel], std::multiplies());

        // Every sample weighs the same, however loud. Differences in level count too: a copy at
        // half the amplitude gives 2 * 0.5 / 1.25 = 0.8, not 1.
        for (auto other = channel + 1; other < channels.size(); ++other)
            (pair++)->accumulator += sumOver (inputs[channel], inputs[other], likeness);
    }

    // Windows end on block boundaries and can exceed windowLength, which is 1600 at 48 kHz.
    // publish therefore divides by the samples actually counted.
    if ((sampleCount += blockSize) >= windowLength)
        publish();
}

void CorrelationMeterProcessor::publish() noexcept
{
    const auto count = static_cast<float> (std::exchange (sampleCount, 0));

    for (auto& pair : pairs)
        pair.value = std::exchange (pair.accumulator, 0.0f) / count;

    for (auto& channel : channels)
        channel.value = std::sqrt (std::exchange (channel.accumulator, 0.0f) / count);

    // Set last, so that a reader who sees the flag finds the new values in place.
    newData = true;
}

float CorrelationMeterProcessor::getCorrelation (int channel, int otherChannel) const noexcept
{
    if (channel == otherChannel)
        return 1.0f;

    const auto [low, high] = std::minmax (channel, otherChannel);
    // Skips the pairs whose lower channel comes before low. For (1, 3) of four channels that is 6
    // - 3 = 3, and 3 + 3 - 1 - 1 gives index 4, after (0, 1), (0, 2), (0, 3) and (1, 2).
    const auto firstOfLow = countPairs (getNumChannels()) - countPairs (getNumChannels() - low);
    return pairs[static_cast<size_t> (firstOfLow + high - low - 1)].value;
}
} // namespace kiv::viz
