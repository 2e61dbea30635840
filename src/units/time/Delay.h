#pragma once

#include "core/dsp/ScopesProcessor.h"
#include "units/time/Description.h"
#include "units/time/FilteredTap.h"

namespace kiv::time
{
/** The wet path of the delay: a tape of variable speed, the taps that read it, and their way back onto it. */
struct Delay
{
    Delay (const ProcessorSettings&, Document&);

    /** Empties the tape, the filters, the feedback and the waveform, and forgets the input not yet on the tape.
        Message thread; the wet path is silent while it works.
    */
    void clear();

    // For displays.
    const FilteredTap& getTap (size_t index) const noexcept { return taps[index]; }

    /** The tape's waveform, in tape samples. */
    ScopesProcessor scopes;

    /** The speed of the last block, modulation included. */
    RTValue<float> transportSpeed { 1.0f };

protected:
    // Audio thread.
    void renderWet (IOBlocks) noexcept;

    /** Fades the coming input in over the end of what the tape holds, so that a gap in the recording does not click. */
    void requestResync() noexcept { resyncRequested = true; }

    /** Empties the tape, the filters and the feedback and forgets the input not yet on the tape, as clear does,
        unless clear is at work at that moment. The waveform stays, for it is only shown.
    */
    void clearTape() noexcept;

private:
    TapeMotion record (std::span<const Block> inputs) noexcept;
    void play (const TapeMotion&, std::span<Block> outputs) noexcept;
    void limitFeedback (float gain) noexcept;
    void emptyTape() noexcept;

    const int guardLength;
    const float controlRate;
    TapeWriter writer;
    DynArray<DelayBuffer> lines;
    std::array<FilteredTap, numTaps> taps;
    ModulatedParameter::Reader rotateReader, speedReader;

    /** Between blocks, what the taps feed back; within one, in turn the signal to record and its tape samples. */
    DynArray<Block> feedback;

    /** The audio thread only ever tries it. */
    juce::SpinLock processingLock;
    std::atomic<bool> resyncRequested { true };
};
} // namespace kiv::time
