/*
 * Works out one gain per bin and channel for the whole bank. The constructor prepares what depends
 * only on the sample rate: each bin's pitch and its steepest allowed transition. After that,
 * compute() starts each row at the dry gain and adds the active bands one after another, with the
 * response and the weights as scratch space for the current band. A frame with unchanged values
 * leaves the rows as they are.
 */
#include "units/band/BinGains.h"

#include "core/dsp/Channels.h"
#include "core/dsp/Decibels.h"
#include "core/dsp/Float4.h"
#include "core/dsp/Notes.h"
#include "core/module/DryWetMixer.h"

#include <algorithm>
#include <bit>

namespace kiv::band
{
BinGains::BinGains (const ProcessorSettings& settings)
    : weights (static_cast<size_t> (settings.numInputs)), channels (static_cast<size_t> (settings.numInputs))
{
    const auto binHertz = settings.sampleRate / WeightedOverlapAddFft::frameSize;

    // Bin 0 is skipped because 0 Hz has no pitch; computeResponse() overwrites its response with
    // 0.
    for (size_t bin = 1; bin < binPitches.size(); ++bin)
    {
        const auto position = static_cast<float> (bin);
        binPitches[bin] = hertzToNote (position * binHertz);
        // Two bins up from bin 10 is a ratio of 1.2, about 3.16 semitones, so the steepness there
        // is at most about 0.32.
        steepestTransitions[bin] = 1.0f / ratioToSemitones (1.0f + 2.0f / position);
    }
}

void BinGains::compute (const ActualParameters& parameters) noexcept
{
    if (isComputedFrom (parameters))
        return;

    computedFrom = parameters;
    computed = true;

    const auto mix = DryWetMixer::getGains (parameters.mix);

    for (auto& channel : channels)
    {
        channel.gains.fill (mix.dry);
        channel.flat = true;
    }

    for (int rank = 0; rank < parameters.count; ++rank)
    {
        const auto& band = parameters.bands[static_cast<size_t> (rank)];
        const BandOutline outline (band, silenceAt16Bits);
        const auto amplitude = outline.amplitude * mix.wet;

        // Skipping a silent band leaves the rows flat if no other band reaches them, and Filter
        // then takes its shorter path.
        if (amplitude <= 0.0f)
            continue;

        computeResponse (outline, band.slope);
        computeChannelWeights (weights, rank, parameters.count, band.spread);

        for (size_t channel = 0; channel < channels.size(); ++channel)
            if (weights[channel] > 0.0f)
                addResponse (channels[channel], weights[channel] * amplitude);
    }
}

bool BinGains::isComputedFrom (const ActualParameters& parameters) const noexcept
{
    // Bit for bit, so that a value the comparison would call equal, such as the other zero, still recomputes.
    const auto bands = std::as_bytes (std::span (parameters.bands).first (static_cast<size_t> (parameters.count)));
    // Different counts give spans of different lengths, which never compare equal. Entries past
    // the count are left out because they may date from earlier frames. Comparing bytes relies on
    // Band having no padding, which holds for its six floats.
    const auto computedBands =
        std::as_bytes (std::span (computedFrom.bands).first (static_cast<size_t> (computedFrom.count)));

    return computed && std::bit_cast<uint32_t> (parameters.mix) == std::bit_cast<uint32_t> (computedFrom.mix)
           && std::ranges::equal (bands, computedBands);
}

void BinGains::computeResponse (BandOutline outline, float slopeSemitones) noexcept
{
    // A slope of 0 asks for the largest float, so that the two-bin limit decides at each bin.
    const Float4 steepness = slopeSemitones > 0.0f ? 1.0f / slopeSemitones : std::numeric_limits<float>::max();

    for (size_t bin = 0; bin < response.size(); bin += Float4::size)
    {
        // The cube deepens the edges: halfway through a transition without a bump, the shape is
        // 0.5 and its cube 0.125, about -18 dB.
        const auto shape = bandShape (outline, Float4::load (&binPitches[bin]),
                                      min (steepness, Float4::load (&steepestTransitions[bin])));
        (shape * shape * shape).store (&response[bin]);
    }

    // No band passes the DC and Nyquist terms.
    response.front() = 0.0f;
}

void BinGains::addResponse (Channel& channel, float amplitude) noexcept
{
    juce::FloatVectorOperations::addWithMultiply (channel.gains.data(), response.data(), amplitude, response.size());
    channel.flat = false;
}
} // namespace kiv::band
