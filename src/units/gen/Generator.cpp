#include "units/gen/Generator.h"

#include "core/dsp/Channels.h"
#include "units/gen/Description.h"

#include <cstring>
#include <random>

namespace kiv::gen
{
namespace
{
constexpr float fadeSeconds = 0.02f;
constexpr float smallestVisibleChange = 0.001f;

NoiseGenerator makeNoise (const ParameterValues& values, float sampleRate)
{
    // Not from nextRandom: it has the same recurrence, so all generators would play one noise a sample apart.
    return { static_cast<int> (std::random_device()()), ActualParameters::from (values, sampleRate).frequency };
}
} // namespace

Generator::Generator (const ProcessorSettings& processorSettings, Document& document, size_t index)
    : readers (document, index),
      settings (processorSettings),
      activeParameter (document.getParameter<ActiveParameter> (ids::active[index])),
      oscillator (makeNoise ({ document, static_cast<int> (index) }, settings.sampleRate)),
      channelTargets (static_cast<size_t> (settings.numOutputs)),
      channelGains (channelTargets.size())
{
}

bool Generator::prepare() noexcept
{
    // While no parameter moves, the switch and the targets stay as they were.
    if (! readers.isSettled())
    {
        followSwitch();

        if (active)
            readTargets();
    }

    const auto fadeIncrement = blockSize / (settings.sampleRate * fadeSeconds);
    fadeTarget = std::clamp (fadeTarget + (active ? fadeIncrement : -fadeIncrement), 0.0f, 1.0f);

    // The last block of a fade is played too, or the sound would stop short of silence.
    return fadeTarget > 0.0f || fade.value > 0.0f;
}

void Generator::readTargets() noexcept
{
    const auto values = readers.read (settings.getControlRate());

    // Most blocks read what the last one did. The targets follow from the values alone, bit for bit.
    if (lastValues && std::memcmp (&*lastValues, &values, sizeof (values)) == 0)
        return;

    lastValues = values;
    targets = ActualParameters::from (values, settings.sampleRate);
}

void Generator::followSwitch() noexcept
{
    if (activeParameter.isOn() == active)
        return;

    active = ! active;
    readers.setActive (active);

    if (active)
    {
        oscillator.jumpTo ({});
        fade = {};
    }
}

void Generator::chooseChannels (int rank, int numSounding) noexcept
{
    channelTargets.update (rank, numSounding, targets.spread);
}

std::optional<EnvelopeFollower::Task> Generator::listen (std::span<const Block> inputs) noexcept
{
    if (targets.followAmount == 0.0f)
    {
        block.fill (1.0f);
        return {};
    }

    const auto numChannels = std::min (inputs.size(), channelTargets.size());

    if (numChannels == 0)
        block.fill (0.0f);

    // The first channel sets the block, rather than adding to a cleared one.
    for (size_t channel = 0; channel < numChannels; ++channel)
    {
        const Float4 weight = channelTargets[channel];

        for (size_t i = 0; i < block.size(); i += Float4::size)
        {
            const auto weighted = Float4::load (&inputs[channel][i]) * weight;
            (channel == 0 ? weighted : Float4::load (&block[i]) + weighted).store (&block[i]);
        }
    }

    return EnvelopeFollower::Task { &follower, &targets, &block };
}

std::optional<NoiseGenerator::Task> Generator::startNoise() noexcept { return oscillator.beginBlock (targets, noise); }

void Generator::render (std::span<Block> outputs) noexcept
{
    publishLevel (block.front());

    Block mix;
    oscillator.finishBlock (mix, targets, noise);

    fade.aimAt (fadeTarget);

    for (size_t i = 0; i < block.size(); i += Float4::size)
        (Float4::load (&block[i]) * fade.fourFrom (i) * Float4::load (&mix[i])).store (&block[i]);

    fade.value = fadeTarget;

    const auto glideSamples = std::floor (settings.sampleRate * fadeSeconds);

    for (size_t channel = 0; channel < std::min (outputs.size(), channelGains.size()); ++channel)
    {
        channelGains[channel].aimAt (channelTargets[channel], glideSamples);
        channelGains[channel].addMultiplied (block, outputs[channel]);
    }
}

void Generator::publishLevel (float newLevel) noexcept
{
    if (std::abs (newLevel - level) >= smallestVisibleChange)
    {
        level = newLevel;
        levelNotifier.notify();
    }
}
} // namespace kiv::gen
