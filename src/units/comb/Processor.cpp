/*
 * Renders the bank as the wet part of a dry/wet mix. For each block the filters are updated, those
 * that are on add their tasks to one list, and the waveguides run the list in a single call that
 * adds to the cleared outputs.
 */
#include "units/comb/Processor.h"

#include "core/MakeArray.h"
#include "core/dsp/Channels.h"

namespace kiv::comb
{
Processor::Processor (ProcessorSettings settings, Document& unitDocument)
    : document (unitDocument),
      filters (makeArray<numFilters> ([&] (size_t index) { return Filter (settings, unitDocument, index); })),
      inputCopy (static_cast<size_t> (settings.numInputs)),
      mixer (settings, document, ids::mix)
{
    // Room for each filter on each input, the most that can be added, so the audio thread need not
    // allocate.
    tasks.reserve (numFilters * inputCopy.size());
}

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    mixer.process (buffers, [this] (IOBlocks wet) { renderWet (wet); });
}

void Processor::clearAudio()
{
    for (auto& filter : filters)
        filter.clearAudio();
}

void Processor::renderWet (IOBlocks buffers) noexcept
{
    // Taken before the outputs are cleared, in case they share memory.
    std::copy_n (buffers.inputs.begin(), std::min (buffers.inputs.size(), inputCopy.size()), inputCopy.begin());
    clearChannels (buffers.outputs);

    std::array<Filter*, numFilters> active;
    size_t numActive = 0;

    for (auto& filter : filters)
        if (filter.update())
            active[numActive++] = &filter;

    tasks.clear();

    for (size_t rank = 0; rank < numActive; ++rank)
        active[rank]->addTasks (tasks, static_cast<int> (rank), static_cast<int> (numActive), inputCopy,
                                buffers.outputs);

    Waveguide::process (tasks);
}
} // namespace kiv::comb
