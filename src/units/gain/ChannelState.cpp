/*
 * Turns a channel's block into a delayed, low-passed direct sound plus two reflections smeared by
 * a pair of allpasses, all read from one ring. The ramps are aimed first, then the ring is
 * written, then the taps are read, because they are placed relative to the block written last. The
 * reverberation returns to the ring one block late through previousReverb, since it is itself
 * computed from the ring. The output gain comes last, outside that loop.
 */
#include "units/gain/ChannelState.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/FastMath.h"
#include "core/dsp/Notes.h"
#include "units/gain/Description.h"
#include "units/gain/Taps.h"

#include <numbers>

namespace kiv::gain
{
namespace
{
/** A little more than Gain's range, so that the loudness never reaches 0. */
constexpr float loudnessRangeDecibels = 120.1f;

/** The cutoff runs from 1 Hz to 30 kHz. */
constexpr float lowestNote = -36.37632f, highestNote = 142.09578f;

/** The delays and the cutoff cover half of their way in each block. */
constexpr float glideSamples = 2 * blockSize;

// A share of the first reflection's delay, so the second one arrives earlier.
constexpr float secondReflectionRatio = 0.618034f;
constexpr float firstAllpassSeconds = 0.01f, secondAllpassRatio = 0.236068f;
constexpr float reverbFeedback = -0.2f;
constexpr float dcRadiansPerSecond = 100.0f;
} // namespace

// The initialisers read settings, which must therefore stay declared before the members they
// build. The ring holds the longest reflection, two wall delays or 0.1 s (4800 samples at 48 kHz),
// plus the reach of the taps.
ChannelState::ChannelState (const ProcessorSettings& processorSettings, Document& document)
    : settings (processorSettings),
      gainReader (document, ids::gain),
      trimReader (document, ids::trim),
      muffleReader (document, ids::muffle),
      distanceReader (document, ids::distance),
      dcPole (std::max (0.0f, 1.0f - dcRadiansPerSecond / settings.sampleRate)),
      firstAllpass (firstAllpassSeconds * settings.sampleRate),
      secondAllpass (secondAllpassRatio * (firstAllpassSeconds * settings.sampleRate)),
      ring (static_cast<int> (2.0f * longestDirectDelaySeconds * settings.sampleRate) + tapReachSamples)
{
}

void ChannelState::process (Block& block) noexcept
{
    readParameters();
    writeRing (block);

    auto direct = readDirectTap (ring, directDelay);
    auto reverb = readReflections();
    filter (direct, reverb);
    firstAllpass.process (reverb);
    secondAllpass.process (reverb);
    previousReverb = reverb;

    // The inverse square root gives back the level that the low-pass takes.
    for (size_t i = 0; i < block.size(); ++i)
        direct[i] = reverb[i] + direct[i] * fastInverseSqrt (muffleCoefficient.at (static_cast<int> (i)));

    outputGain.multiply (direct);
    block = direct;

    // Last, since reflectionDelay serves two taps, and muffleCoefficient both the filter and the
    // mix above.
    for (auto* ramp : { &directDelay, &reflectionDelay, &muffleCoefficient })
        ramp->finishBlock();
}

void ChannelState::clear() noexcept
{
    ring.forget();
    firstAllpass.clear();
    secondAllpass.clear();
    // Otherwise the next block would write old reverberation into the emptied ring.
    previousReverb = {};
    directLowpass = reflectionLowpass = dcLastOutput = 0.0f;
}

void ChannelState::readParameters() noexcept
{
    const auto controlRate = settings.getControlRate();
    const auto gainDecibels = gainReader.read (controlRate);
    const auto trimDecibels = trimReader.read (controlRate);
    const auto muffle = muffleReader.read (controlRate);
    const auto distance = distanceReader.read (controlRate);

    const auto loudness = (gainDecibels + loudnessRangeDecibels) / loudnessRangeDecibels;
    const auto wallSeconds = distance * longestDirectDelaySeconds;
    // With full Distance, -60 dB gives a loudness of about 0.5, a direct delay of 25 ms and a
    // reflection delay of 75 ms; 0 dB gives 0 and 100 ms.
    const auto directSeconds = (1.0f - loudness) * wallSeconds;

    outputGain.aimAt (decibelsToGain (gainDecibels + trimDecibels, silenceAt19Bits));
    muffleCoefficient.aimAt (getMuffleCoefficient (loudness, muffle), glideSamples);
    directDelay.aimAt (directSeconds * settings.sampleRate, glideSamples);
    reflectionDelay.aimAt ((wallSeconds + wallSeconds - directSeconds) * settings.sampleRate, glideSamples);
    reflectionAmount = (1.0f - loudness) * distance;
}

float ChannelState::getMuffleCoefficient (float loudness, float muffle) const noexcept
{
    // Zero Muffle gives 1, the highest cutoff, at any loudness. At full Muffle a loudness of 0.5
    // gives 0.0625, a cutoff of about 2 Hz. If loudness could be 0, this would jump from 1 to 0 as
    // Muffle left zero.
    const auto openness = std::pow (loudness, 4.0f * muffle);
    const auto cutoffHertz = noteToHertz (interpolateLinear (lowestNote, highestNote, openness));
    return 1.0f
           - fastExp2 (-cutoffHertz / settings.sampleRate * juce::MathConstants<float>::twoPi
                       * std::numbers::log2e_v<float>);
}

void ChannelState::writeRing (const Block& input) noexcept
{
    Block fed;

    for (size_t i = 0; i < fed.size(); ++i)
        fed[i] = input[i] + reverbFeedback * previousReverb[i];

    ring.write (fed);
}

Block ChannelState::readReflections() noexcept
{
    auto sum = readReflectionTap (ring, reflectionDelay, 1.0f);
    const auto second = readReflectionTap (ring, reflectionDelay, secondReflectionRatio);

    for (size_t i = 0; i < sum.size(); ++i)
        sum[i] += 2.0f * second[i];

    return sum;
}

void ChannelState::filter (Block& direct, Block& reflections) noexcept
{
    // The three recursions share a loop, so that the processor overlaps them.
    const auto coefficients = muffleCoefficient;
    // dcGain brings the DC blocker's gain to 1 at half the sample rate.
    const auto amount = reflectionAmount, pole = dcPole, dcGain = (1.0f + pole) * 0.5f;
    auto directState = directLowpass, reflectionState = reflectionLowpass, blocked = dcLastOutput;

    for (size_t i = 0; i < direct.size(); ++i)
    {
        const auto coefficient = coefficients.at (static_cast<int> (i));
        directState += coefficient * (direct[i] - directState);

        // The low-pass state doubles as the DC blocker's previous input. At an amount of 0 it
        // stands still, and the reflections decay by the pole instead of stopping abruptly.
        const auto previous = reflectionState;
        reflectionState += (reflections[i] - reflectionState) * (coefficient * amount);
        blocked = dcGain * (reflectionState - previous) + pole * blocked;

        direct[i] = directState;
        reflections[i] = blocked;
    }

    directLowpass = directState;
    reflectionLowpass = reflectionState;
    dcLastOutput = blocked;
}
} // namespace kiv::gain
