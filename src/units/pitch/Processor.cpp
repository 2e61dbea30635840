/*
 * Runs the shifters that are active and sums them into the wet signal, which the mixer blends with
 * the input.
 */
#include "units/pitch/Processor.h"

#include "core/MakeArray.h"
#include "core/dsp/Channels.h"

namespace kiv::pitch
{
Processor::Processor (const ProcessorSettings& settings, Document& unitDocument)
    : document (unitDocument),
      shifters (makeArray<numShifters> ([&] (size_t index) { return PitchShifter (settings, document, index); })),
      mixer (settings, document, ids::mix),
      inputCopy (static_cast<size_t> (settings.numInputs))
{
}

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    mixer.process (buffers, [this] (IOBlocks wet) { renderWet (wet); });
}

void Processor::reset()
{
    for (auto& shifter : shifters)
        shifter.reset();
}

void Processor::clearAudio()
{
    for (auto& shifter : shifters)
        shifter.clearAudio();
}

// Only raises flags; each shifter erases its own rings on the audio thread, a slice per block.
void Processor::clearAllBuffers() noexcept
{
    for (auto& shifter : shifters)
        shifter.clearRequested = true;
}

void Processor::renderWet (IOBlocks buffers) noexcept
{
    // Copied before the outputs are cleared, so the input survives even where both share memory.
    std::ranges::copy (buffers.inputs, inputCopy.begin());
    clearChannels (buffers.outputs);

    std::array<PitchShifter*, numShifters> running;
    size_t numRunning = 0;

    // All are prepared before any is processed, because each needs the final count: if only
    // shifters 0 and 2 run, they get ranks 0 and 1 of 2.
    for (auto& shifter : shifters)
        if (shifter.prepare())
            running[numRunning++] = &shifter;

    for (size_t rank = 0; rank < numRunning; ++rank)
        running[rank]->process (inputCopy, buffers.outputs, static_cast<int> (rank), static_cast<int> (numRunning));
}
} // namespace kiv::pitch
