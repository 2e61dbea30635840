#pragma once

#include "core/dsp/ScopesProcessor.h"
#include "core/parameters/ActiveParameter.h"
#include "units/pitch/GrainPair.h"
#include "units/pitch/ShifterInput.h"
#include "units/pitch/ShifterReaders.h"

namespace kiv::pitch
{
/** One granular pitch-shifting delay line. The functions are for the audio thread, the public data for the editor too.
 */
struct PitchShifter
{
    using Readers = ShifterReaders;

    PitchShifter (const ProcessorSettings& unitSettings, Document& document, size_t index);

    /** Follows the switch, and returns whether the shifter runs in this block: it does until its last grain has ended.
     */
    bool prepare() noexcept;

    /** Adds a block to the outputs. The rank is the shifter's place among the running ones. */
    void process (std::span<const Block> inputs, std::span<Block> outputs, int rank, int numRunning) noexcept;

    /** Stops the newest grain and starts another in the next block. What was recorded stays. */
    void reset() noexcept;

    /** Forgets the recording at once, with the grains and the feedback, so that nothing recorded before sounds again.
     */
    void clearAudio() noexcept;

    Readers readers;

    /** Linear, with the global gain included. */
    RTValue<float> outputGain;

    /** The freeze in force, which follows the parameters only when a grain starts. */
    RTValue<bool> frozen;
    Notifier frozenNotifier;

    /** Set it to have the recording erased once the current grain has ended. It stays set until that is done. */
    std::atomic<bool> clearRequested { false };

    /** The recording, summed over the channels. The similarity search reads its samples. */
    ScopesProcessor scope;

private:
    void record (std::span<const Block> inputs) noexcept;
    void showInScope (const Block& mono) noexcept;
    void readParameters (int rank, int numRunning) noexcept;
    void startGrain (const Readers::Values& values) noexcept;
    void windDown() noexcept;
    void clearSlice() noexcept;
    void render (std::span<Block> outputs) noexcept;

    const ProcessorSettings settings;
    const int maxDelaySamples, resyncSamples, scopePeriodSamples;
    const float rampSamples;

    const ActiveParameter& activeSwitch;
    bool switchedOn = false, running = false, needsResync = true;

    ShifterInput input;
    DynArray<DelayBuffer> rings;
    SimilarityDetector detector;
    GrainPair grains;
    DynArray<Block> rendered;
    Ramp gainRamp;

    int samplesToNextGrain;
    int samplesSinceScope = 0;

    /** Above 0 while the rings are being erased. */
    int clearedSlots = 0;
};
} // namespace kiv::pitch
