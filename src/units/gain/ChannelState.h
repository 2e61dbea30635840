#pragma once

#include "core/dsp/DelayBuffer.h"
#include "core/dsp/Ramp.h"
#include "core/modulation/Reader.h"
#include "units/gain/Allpass.h"

namespace kiv::gain
{
/** One channel: the direct sound, delayed and muffled, and two reflections that feed a small reverberation.
    Audio thread only, once built.
*/
struct ChannelState
{
    ChannelState (const ProcessorSettings& processorSettings, Document& document);

    void process (Block& block) noexcept;

    /** Forgets the sound: the ring, the filters and the reverberation start from silence. */
    void clear() noexcept;

private:
    void readParameters() noexcept;
    float getMuffleCoefficient (float loudness, float muffle) const noexcept;
    void writeRing (const Block& input) noexcept;
    Block readReflections() noexcept;
    void filter (Block& direct, Block& reflections) noexcept;

    const ProcessorSettings settings;
    ModulatedParameter::Reader gainReader, trimReader, muffleReader, distanceReader;

    Ramp outputGain, directDelay, reflectionDelay, muffleCoefficient;
    float reflectionAmount = 0.0f;

    float directLowpass = 0.0f, reflectionLowpass = 0.0f;
    const float dcPole;
    float dcLastOutput = 0.0f;
    Allpass firstAllpass, secondAllpass;

    DelayBuffer ring;
    Block previousReverb {};
};
} // namespace kiv::gain
