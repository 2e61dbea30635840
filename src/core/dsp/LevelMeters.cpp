/*
 * Measures channels block by block: each block goes to its channel's State, which finds the
 * block's mean square and peak, smooths them and publishes the readings through relaxed atomics.
 * Blocks or states without a counterpart are left alone. Processing raises the notifier only when
 * a reading changed.
 */
#include "core/dsp/LevelMeters.h"

#include "core/dsp/Float4.h"

#include <algorithm>
#include <cmath>

namespace kiv
{
namespace
{
constexpr float responseSeconds = 0.1f;

// Far below what a meter shows. A reading that falls this low drops to 0, so that silence stops causing repaints.
constexpr float silentLevel = 1.0e-7f;

/** Also catches infinity and NaN, which would otherwise stay in the average for ever. */
float zeroUnlessAbove (float level, float threshold) noexcept
{
    return level > threshold && std::isfinite (level) ? level : 0.0f;
}

bool update (std::atomic<float>& reading, float value) noexcept
{
    const auto changed = reading.load (std::memory_order_relaxed) != value;
    reading.store (value, std::memory_order_relaxed);
    return changed;
}
} // namespace

// The share of the way to a new value that one block covers: 48 samples at 48 kHz would give 48 /
// 4800 = 0.01. The limit of 1 keeps long blocks from overshooting.
LevelMeters::LevelMeters (float sampleRate, int numChannels)
    : coefficient (std::min (blockSize / (responseSeconds * sampleRate), 1.0f)),
      states (static_cast<size_t> (numChannels))
{
}

void LevelMeters::process (std::span<const Block> channels) noexcept
{
    for (size_t channel = 0; channel < std::min (channels.size(), states.size()); ++channel)
        states[channel].follow (channels[channel], coefficient);
}

void LevelMeters::State::follow (const Block& block, float coefficient) noexcept
{
    Float4 squares, magnitudes;

    for (size_t i = 0; i < block.size(); i += Float4::size)
    {
        const auto samples = Float4::load (&block[i]);
        squares += samples * samples;
        magnitudes = max (abs (samples), magnitudes);
    }

    const auto blockPeak = std::ranges::max (magnitudes.toArray());
    const auto lastPeak = peak.load (std::memory_order_relaxed);
    // From 1.0, a silent block at coefficient 0.1 gives 0.9; from 0.5, a block peaking at 1.0
    // gives 1.0 at once.
    const auto newPeak = std::max (blockPeak, lastPeak + (blockPeak - lastPeak) * coefficient);
    // The threshold is squared because this is a mean square; its root is what the meter shows.
    meanSquare = zeroUnlessAbove (meanSquare + (squares.sum() / blockSize - meanSquare) * coefficient,
                                  silentLevel * silentLevel);

    auto changed = update (rms, std::sqrt (meanSquare));
    changed |= update (peak, zeroUnlessAbove (newPeak, silentLevel));

    if (blockPeak > maximum.load (std::memory_order_relaxed))
        changed |= update (maximum, blockPeak);

    if (changed)
        notifier.notify();
}

void LevelMeters::State::resetMaximum() noexcept
{
    maximum.store (0.0f, std::memory_order_relaxed);
    notifier.notify();
}
} // namespace kiv
