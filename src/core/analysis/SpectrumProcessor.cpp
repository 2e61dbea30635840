/*
 * Turns the recent samples of one channel into a spectrum in decibels. Blocks enter a ring, from
 * which the analysis copies a frame, transforms it, averages it with the frames before it, smooths
 * it across frequency and slows its fall. Only the finished result is written under the lock, so
 * readers never wait for the transform. setFftSize() must run before the first analysis, because
 * it sizes every working buffer.
 */
#include "core/analysis/SpectrumProcessor.h"

#include "core/dsp/Decibels.h"

namespace kiv
{
void SpectrumProcessor::setFftSize (int size)
{
    const auto numBins = static_cast<size_t> (size / 2);

    samples.assign (static_cast<size_t> (size), 0.0f);
    magnitudes.fill (DynArray<float> (numBins));
    mean.assign (numBins, 0.0f);
    // Zeros here and in the magnitudes keep bins of the old length out of the new spectrum.
    releaseMemory.assign (numBins, 0.0f);

    const juce::ScopedWriteLock writing (lock);
    output.assign (numBins, initialDecibels);
}

void SpectrumProcessor::write (const Block& block, uint64_t position) noexcept
{
    // As long as position is a multiple of the block size, no block crosses the ring's end and the
    // pointer needs no wrapping.
    static_assert (ringSize % blockSize == 0);
    auto* slot = &ring[position % ringSize];

    for (const auto sample : block)
        (slot++)->store (sample, std::memory_order_relaxed);
}

void SpectrumProcessor::analyse (const Frame& frame)
{
    transform (frame);
    average (frame.window.gain);
    smooth (frame.smoothingRates);
    release (frame.releaseRate);

    const juce::ScopedWriteLock writing (lock);

    for (size_t bin = 0; bin < output.size(); ++bin)
        output[bin] = std::max (gainToDecibels (releaseMemory[bin], silenceAt19Bits), floorDecibels);
}

void SpectrumProcessor::transform (const Frame& frame) noexcept
{
    // A frame of 2048 that ends at 5000 covers samples 2952 to 4999.
    const auto start = frame.end - samples.size();

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = ring[(start + i) % ringSize].load (std::memory_order_relaxed) * frame.window.values[i];

    frame.fft.transformOrdered (samples.data(), samples.data(), RealFft::Direction::forward);

    // The index goes round, so this overwrites the oldest of the four frames.
    auto& newest = magnitudes[frame.index];

    for (size_t bin = 0; bin < newest.size(); ++bin)
    {
        // The release would hold anything that is not finite for ever.
        const auto magnitude = std::sqrt (juce::square (samples[2 * bin]) + juce::square (samples[2 * bin + 1]));
        newest[bin] = std::isfinite (magnitude) ? magnitude : 0.0f;
    }
}

void SpectrumProcessor::average (float windowGain) noexcept
{
    // Divides by the number of frames and the transform's length. The 2 makes up for the half of a
    // sine's amplitude that falls on negative frequencies.
    const auto scale = 2.0f * windowGain / static_cast<float> (overlap * samples.size());

    for (size_t bin = 0; bin < mean.size(); ++bin)
    {
        auto sum = 0.0f;

        for (const auto& frame : magnitudes)
            sum += frame[bin];

        mean[bin] = sum * scale;
    }
}

void SpectrumProcessor::smooth (std::span<const float> rates) noexcept
{
    // Starting at the first bin's value avoids a ramp up from zero.
    auto first = mean.front(), second = first;

    const auto filter = [&] (size_t bin)
    {
        // Two filters in series; a rate of 1 leaves the bin as it is.
        first += (mean[bin] - first) * rates[bin];
        second += (first - second) * rates[bin];
        mean[bin] = second;
    };

    for (size_t bin = 0; bin < mean.size(); ++bin)
        filter (bin);

    // The way back undoes the shift towards higher bins.
    first = second;

    for (auto bin = mean.size() - 1; bin > 0; --bin)
        filter (bin);
}

void SpectrumProcessor::release (float rate) noexcept
{
    for (size_t bin = 0; bin < mean.size(); ++bin)
    {
        auto& held = releaseMemory[bin];
        // A rising bin jumps to its new value at once. A falling one goes part of the way: from 1
        // towards 0 at a rate of 0.25 it reaches 0.75.
        held = std::max (mean[bin], held + rate * (mean[bin] - held));
    }
}
} // namespace kiv
