#pragma once

#include "core/dsp/Channels.h"
#include "core/dsp/Lanes.h"
#include "core/dsp/Ramp.h"
#include "core/dsp/StateVariableFilter.h"
#include "core/modulation/ReaderGroup.h"
#include "core/parameters/ActiveParameter.h"
#include "units/time/GrainPair.h"

namespace kiv::time
{
/** One of the delay's read heads, with its band-pass filter. Audio thread, except for what displays read. */
struct FilteredTap : Nocopy
{
    /** A tap reads the unit-wide parameters itself, so that each tap is modulated on its own. */
    struct Readers : ReaderGroup
    {
        Readers (Document&, size_t tapIndex);

        Reader &feedback, &crossfadeTime, &delay, &cutoff, &gain, &spread, &globalGain, &delayScale, &transposition,
            &filterResonance;
    };

    FilteredTap (const ProcessorSettings&, Document&, size_t index, std::span<DelayBuffer> lines);

    /** Reads this block's parameters. Returns whether the tap is running, and if so adds its share to the sum by which
     * the feedback is normalised. */
    bool prepare (float& normalisationSum) noexcept;

    /** Renders all the running taps, in their order, over the feedback and the wet output. */
    static void render (std::span<FilteredTap* const> taps, const TapeMotion&, std::span<Block> feedback,
                        std::span<Block> wet) noexcept;

    /** Stops the filters' ringing. Any thread, while the tap is not being rendered. */
    void clearFilters() noexcept;

    // For displays, on any thread. A tap runs until it has faded out; its readers have no value once it is switched
    // off.
    bool isRunning() const noexcept { return running; }
    bool isActive() const noexcept { return activeParameter.isOn(); }
    const Readers& getReaders() const noexcept { return readers; }

private:
    /** The parameters of one block. They stay as they were while the tap fades out. */
    struct State
    {
        float feedback = 0.0f;
        float grainLength = 2.0f;
        float cyclesPerSample = 0.5f;
        FixedPoint delay = 0;
        float gain = 0.0f;
        float spread = 0.0f;
        float q = 1.0f;
    };

    struct Channel
    {
        StateVariableFilter<float> filter;
        Ramp gain;
    };

    State readState() noexcept;
    void startBlock (int rank, int numRunning, const TapeMotion&) noexcept;
    void finishBlock() noexcept;
    static constexpr size_t maxChannelsTogether = 2;

    /** Filters a group of taps over that many channels from the first one on. */
    template <size_t numChannels>
    static void filter (Lanes<FilteredTap*>, size_t firstChannel,
                        std::span<InterleavedBlock, maxChannelsTogether> feedback,
                        std::span<InterleavedBlock, maxChannelsTogether> wet) noexcept;

    const ActiveParameter& activeParameter;
    bool wasActive = false;
    RTValue<bool> running { false };
    float level = 0.0f;

    const ProcessorSettings settings;
    const std::span<DelayBuffer> lines;
    Readers readers;
    State state;
    GrainPair grains;
    Ramp feedbackGain;
    DynArray<Channel> channels;
    ChannelWeights weights;
    DynArray<Block> readBuffers;
};
} // namespace kiv::time
