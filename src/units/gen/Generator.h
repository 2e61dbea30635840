#pragma once

#include "core/dsp/Channels.h"
#include "core/parameters/ActiveParameter.h"
#include "units/gen/EnvelopeFollower.h"
#include "units/gen/Oscillator.h"
#include "units/gen/ReaderSet.h"

namespace kiv::gen
{
/** One voice of the oscillator bank. Each block the audio thread calls prepare, then, if it sounds, the other four in
 * order. */
struct Generator : Nocopy
{
    Generator (const ProcessorSettings&, Document&, size_t index);

    /** Follows the switch and reads the parameters. Returns whether the generator sounds in this block. */
    bool prepare() noexcept;

    /** The rank is its place among the generators that sound. */
    void chooseChannels (int rank, int numSounding) noexcept;

    /** Returns the work that must be done before render, unless the follower is off. */
    std::optional<EnvelopeFollower::Task> listen (std::span<const Block> inputs) noexcept;

    /** Returns the noise that must be rendered before render, unless it is silent. */
    std::optional<NoiseGenerator::Task> startNoise() noexcept;

    /** Adds to the outputs. */
    void render (std::span<Block> outputs) noexcept;

    /** Forgets the input that its follower measured; the oscillator and the fade go on as they were. Audio thread. */
    void clearAudio() noexcept { follower.clear(); }

    /** For displays: the follower's gain, and word of its changes. */
    RTValue<float> level;
    Notifier levelNotifier;

    ReaderSet readers;

private:
    void followSwitch() noexcept;
    void readTargets() noexcept;
    void publishLevel (float newLevel) noexcept;

    const ProcessorSettings settings;
    const ActiveParameter& activeParameter;
    bool active = false;

    /** Where the fade stands at the end of this block. */
    float fadeTarget = 0.0f;
    Ramp fade;

    std::optional<ParameterValues> lastValues;
    ActualParameters targets;
    EnvelopeFollower follower;
    Oscillator oscillator;
    ChannelWeights channelTargets;
    DynArray<Ramp> channelGains;

    /** In turn the follower's input, its gains, and the generator's sound. */
    Block block {};
    Block noise;
};
} // namespace kiv::gen
