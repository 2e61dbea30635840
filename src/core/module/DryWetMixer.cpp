/*
 * Blends a unit's input back into its output in three steps that must run in order: keepDry copies
 * the input, the caller's render overwrites the outputs, and blend mixes the two in place. The mix
 * of the last block is kept in previousMix, so a change ramps across one block instead of
 * stepping.
 */
#include "core/module/DryWetMixer.h"

namespace kiv
{
DryWetMixer::DryWetMixer (const ProcessorSettings& settings, Document& document, const juce::Identifier& mixId)
    : mixReader (document, mixId),
      controlRate (settings.getControlRate()),
      dry (static_cast<std::size_t> (std::max (settings.numInputs, settings.numOutputs)))
{
}

void DryWetMixer::keepDry (IOBlocks::View inputs) noexcept
{
    std::copy_n (inputs.begin(), std::min (inputs.size(), dry.size()), dry.begin());
}

void DryWetMixer::blend (IOBlocks::View outputs) noexcept
{
    // The first block has no previous mix, so it starts at its target and does not ramp.
    const auto mix = mixReader.read (controlRate);
    const auto start = std::exchange (previousMix, mix).value_or (mix);
    const auto increment = (mix - start) / blockSize;

    // Mostly the mix stands still, and the same two gains serve for the whole block.
    if (increment == 0.0f)
    {
        // At a mix of 0.5 getGains eases to 0.5 and gives 0.75 for both paths; at 0 it gives dry 1
        // and wet 0.
        const auto gains = getGains (start);

        for (std::size_t channel = 0; channel < std::min (outputs.size(), dry.size()); ++channel)
        {
            const auto& input = dry[channel];
            auto& output = outputs[channel];

            for (int sample = 0; sample < blockSize; ++sample)
                output[sample] = gains.wet * output[sample] + gains.dry * input[sample];
        }

        return;
    }

    Block dryGains, wetGains;

    for (int sample = 0; sample < blockSize; ++sample)
    {
        // Counting from sample + 1 makes the last sample land on the new mix, where the next block
        // starts.
        const auto gains = getGains (start + increment * static_cast<float> (sample + 1));
        dryGains[sample] = gains.dry;
        wetGains[sample] = gains.wet;
    }

    for (std::size_t channel = 0; channel < std::min (outputs.size(), dry.size()); ++channel)
    {
        const auto input = dry[channel];
        auto& output = outputs[channel];

        for (int sample = 0; sample < blockSize; ++sample)
            output[sample] = wetGains[sample] * output[sample] + dryGains[sample] * input[sample];
    }
}
} // namespace kiv
