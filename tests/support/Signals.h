#pragma once

#include <functional>
#include <span>
#include <vector>

namespace kiv::test
{
using Samples = std::vector<float>;

/** One Samples for each channel. */
using Audio = std::vector<Samples>;

/** Gives its next sample each time that it is called with the sample rate. Keep one to continue it over two renders. */
using Signal = std::function<float (double sampleRate)>;

Signal silence();
Signal constant (float value);
Signal sine (double hertz, float amplitude = 1.0f);
Signal impulse (float amplitude = 1.0f);

/** White, uniform, and the same for the same seed. */
Signal noise (float amplitude = 1.0f, unsigned seed = 1);

Samples generate (const Signal& signal, int numSamples, double sampleRate = 48000.0);

// Measurements. Levels are linear.
using SampleSpan = std::span<const float>;

float rms (SampleSpan samples);
float peak (SampleSpan samples);

/** Where the largest magnitude is. */
int peakIndex (SampleSpan samples);

/** The largest difference between neighbours, which shows a click. */
float largestStep (SampleSpan samples);

bool isFinite (const Audio& audio);

/** The amplitude of the sine of this frequency in the samples, through a Hann window. */
float levelAt (SampleSpan samples, double hertz, double sampleRate = 48000.0);

/** The frequency of the strongest partial, to a small fraction of one cycle over the length of the samples. */
double dominantFrequency (SampleSpan samples, double sampleRate = 48000.0);
} // namespace kiv::test
