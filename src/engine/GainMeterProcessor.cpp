/*
 * Applies the gain, removes non-finite samples, limits and measures, all in the output blocks. The
 * inputs are not read, so the caller has to pass the signal in place.
 */
#include "engine/GainMeterProcessor.h"

#include "core/dsp/Decibels.h"

namespace kiv::common
{
namespace
{
void silenceNonFinite (Block& block) noexcept
{
    // A comparison with NaN is false and an infinity exceeds the maximum, so both become 0.
    for (auto& sample : block)
        sample = std::abs (sample) <= std::numeric_limits<float>::max() ? sample : 0.0f;
}
} // namespace

GainMeterProcessor::GainMeterProcessor (ProcessorSettings settings, Document& stageDocument)
    : document (stageDocument),
      meters (settings.sampleRate, settings.numOutputs),
      gainParameter (document.getParameter (stageIds::gain)),
      limiterParameter (document.getParameterAs<FloatParameter> (stageIds::limiter)),
      limiter (settings.sampleRate)
{
}

float GainMeterProcessor::readGain() const noexcept
{
    return decibelsToGain (gainParameter.toReal (gainParameter.getSmoothedValue()), silenceAt19Bits);
}

void GainMeterProcessor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    const auto gain = readGain();
    // The first block has no previous gain and starts at its own, without a ramp.
    const auto startGain = std::exchange (previousGain, gain).value_or (gain);

    for (auto& channel : buffers.outputs)
    {
        if (startGain != 1.0f || gain != 1.0f)
        {
            Ramp ramp { startGain };
            ramp.aimAt (gain);
            ramp.multiply (channel);
        }

        // This has to precede the limiter: an infinite peak would make its gain 0, and infinity
        // times 0 is NaN.
        silenceNonFinite (channel);
    }

    if (limiterParameter != nullptr)
        limiter.process (buffers.outputs, limiterParameter->isOn());

    meters.process (buffers.outputs);
}
} // namespace kiv::common
