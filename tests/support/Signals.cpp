/*
 * Makes test signals and measures what comes back. A signal is a function that carries its own
 * state, such as a phase or a random generator, and generate draws samples from it one at a time.
 * The measurements read finished samples, either directly in time or by correlating them with a
 * frequency through a Hann window. The search for the strongest partial runs that window through
 * the transform here and then refines the result between bins.
 */
#include "support/Signals.h"

#include <juce_core/juce_core.h>

#include <bit>
#include <complex>
#include <numbers>

namespace kiv::test
{
namespace
{
constexpr auto twoPi = 2.0 * std::numbers::pi;

// The half-sample shift makes the window symmetric with no zero weight: size 4 gives about 0.15,
// 0.85, 0.85, 0.15. The mean is 0.5 from two samples up, which levelAt counts on.
double hann (size_t index, size_t size)
{
    return 0.5 - 0.5 * std::cos (twoPi * (static_cast<double> (index) + 0.5) / static_cast<double> (size));
}

/** A plain transform, so that what is measured does not depend on the code under test. The size is a power of two. */
void transform (std::vector<std::complex<double>>& values)
{
    // Halves down to single values, which are their own transform. An odd size would lose its last
    // value, hence the power of two.
    const auto half = values.size() / 2;

    if (half == 0)
        return;

    std::vector<std::complex<double>> even (half), odd (half);

    for (size_t i = 0; i < half; ++i)
        even[i] = values[2 * i], odd[i] = values[2 * i + 1];

    transform (even);
    transform (odd);

    for (size_t i = 0; i < half; ++i)
    {
        const auto turned =
            odd[i] * std::polar (1.0, -twoPi * static_cast<double> (i) / static_cast<double> (values.size()));
        values[i] = even[i] + turned;
        values[i + half] = even[i] - turned;
    }
}
} // namespace

Signal silence() { return constant (0.0f); }

Signal constant (float value)
{
    return [value] (double) { return value; };
}

Signal sine (double hertz, float amplitude)
{
    // The phase is kept in cycles and handed out before it advances, so the first sample is 0. At
    // 12000 Hz and a rate of 48000 it runs 0, 0.25, 0.5, 0.75, which gives 0, 1, 0, -1.
    return [=, cycles = 0.0] (double sampleRate) mutable
    { return amplitude * static_cast<float> (std::sin (twoPi * std::exchange (cycles, cycles + hertz / sampleRate))); };
}

Signal impulse (float amplitude)
{
    // Gives the amplitude once and zeros from then on, so a signal that has been used is silent.
    return [amplitude] (double) mutable { return std::exchange (amplitude, 0.0f); };
}

Signal noise (float amplitude, unsigned seed)
{
    return [amplitude, random = juce::Random (seed)] (double) mutable
    { return amplitude * (2.0f * random.nextFloat() - 1.0f); };
}

Samples generate (const Signal& signal, int numSamples, double sampleRate)
{
    Samples samples (static_cast<size_t> (numSamples));
    // Called through the reference, so the caller's signal moves on and a later call continues it.
    std::ranges::generate (samples, [&] { return signal (sampleRate); });
    return samples;
}

float rms (SampleSpan samples)
{
    auto sum = 0.0;

    for (const double sample : samples)
        sum += sample * sample;

    return samples.empty() ? 0.0f : static_cast<float> (std::sqrt (sum / static_cast<double> (samples.size())));
}

float peak (SampleSpan samples)
{
    return samples.empty() ? 0.0f : std::abs (samples[static_cast<size_t> (peakIndex (samples))]);
}

int peakIndex (SampleSpan samples)
{
    // The first of equal magnitudes wins, so 0.5, -1, 1 gives 1. Empty samples give 0, which is no
    // valid index, and peak checks for that.
    return static_cast<int> (std::ranges::max_element (samples, {}, [] (float sample) { return std::abs (sample); })
                             - samples.begin());
}

float largestStep (SampleSpan samples)
{
    // Stays 0 for fewer than two samples.
    auto largest = 0.0f;

    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max (largest, std::abs (samples[i] - samples[i - 1]));

    return largest;
}

bool isFinite (const Audio& audio)
{
    return std::ranges::all_of (
        audio, [] (auto& channel)
        { return std::ranges::all_of (channel, [] (float sample) { return std::isfinite (sample); }); });
}

float levelAt (SampleSpan samples, double hertz, double sampleRate)
{
    std::complex<double> sum;

    for (size_t i = 0; i < samples.size(); ++i)
        sum += samples[i] * hann (i, samples.size())
               * std::polar (1.0, -twoPi * hertz * static_cast<double> (i) / sampleRate);

    // Correlation finds half of a sine's amplitude and the window halves it again, so 4 restores
    // it. Near 0 Hz this fails: a constant 1 reads as 2 at 0 Hz. At least one sample is needed.
    return static_cast<float> (4.0 * std::abs (sum) / static_cast<double> (samples.size()));
}

double dominantFrequency (SampleSpan samples, double sampleRate)
{
    // Zeros fill the rest and set the bins closer: 1000 samples become 2048 bins, 23.4 Hz apart at
    // 48000.
    std::vector<std::complex<double>> bins (2 * std::bit_ceil (samples.size()));

    for (size_t i = 0; i < samples.size(); ++i)
        bins[i] = samples[i] * hann (i, samples.size());

    transform (bins);

    // The upper half mirrors the lower for real samples. The search starts at bin 1, which leaves
    // out a constant offset and ensures a neighbour below.
    const auto lowerHalf = std::span (bins).first (bins.size() / 2);
    const auto strongest = std::max_element (lowerHalf.begin() + 1, lowerHalf.end(),
                                             [] (auto a, auto b) { return std::norm (a) < std::norm (b); });

    // The top of the parabola through the logarithms of the strongest bin and its neighbours.
    const auto logAt = [&] (int offset) { return std::log (std::norm ((&*strongest)[offset]) + 1.0e-300); };
    // Logarithms of 1, 3 and 2 give a curvature of -3 and an offset of 1/6 of a bin, towards the
    // stronger neighbour. The tiny term in logAt keeps silent bins finite; equal ones have no
    // curvature, and the offset stays 0.
    const auto curvature = logAt (-1) - 2.0 * logAt (0) + logAt (1);
    const auto offset = curvature < 0.0 ? 0.5 * (logAt (-1) - logAt (1)) / curvature : 0.0;
    return (static_cast<double> (strongest - lowerHalf.begin()) + offset) * sampleRate
           / static_cast<double> (bins.size());
}
} // namespace kiv::test
