#include "engine/BypassCrossfade.h"

#include "core/dsp/Interpolation.h"

namespace kiv::common
{
BypassCrossfade::BypassCrossfade (const ProcessorSettings& settings)
    : lengthSamples (std::max (1, static_cast<int> (settings.sampleRate * fadeSeconds))),
      processed (static_cast<size_t> (settings.numOutputs))
{
}

void BypassCrossfade::process (ModuleProcessor& processor, bool bypass, IOBlocks buffers,
                               juce::MidiBuffer& midi) noexcept
{
    if (std::exchange (lastBypass, bypass) != bypass)
    {
        increment = ((bypass ? 1.0f : 0.0f) - position) / static_cast<float> (lengthSamples);
        position += increment;
    }

    if (position == 0.0f)
        processor.process (buffers, midi);
    else if (position == 1.0f)
        processor.processBypassed (buffers, midi);
    else
        renderFade (processor, buffers, midi);
}

void BypassCrossfade::renderFade (ModuleProcessor& processor, IOBlocks buffers, juce::MidiBuffer& midi) noexcept
{
    std::ranges::copy (buffers.inputs, processed.begin());
    processor.process (IOBlocks::inPlace (processed), midi);
    processor.processBypassed (buffers, midi);

    // A fade seldom ends with a block, and must not overshoot in the rest of it.
    Block positions;

    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = std::clamp (position + static_cast<float> (i + 1) * increment, 0.0f, 1.0f);

    for (size_t channel = 0; channel < processed.size(); ++channel)
        for (size_t i = 0; i < positions.size(); ++i)
            buffers.outputs[channel][i] =
                interpolateLinear (processed[channel][i], buffers.outputs[channel][i], positions[i]);

    // A fade that was reversed next to its end may have steps too small to add.
    position = positions.back() != position ? positions.back() : (lastBypass ? 1.0f : 0.0f);
}
} // namespace kiv::common
