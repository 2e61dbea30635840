/*
 * Filters the input blocks in place and updates the gains only when a frame is due. startFrame()
 * reads the parameters into a slot of the triple buffer, computes the gains from that slot and
 * then publishes it, so the message thread sees the very values that were used. The filters of all
 * channels share the one set of gains.
 */
#include "units/band/Processor.h"

#include "core/MakeArray.h"

namespace kiv::band
{
Processor::Processor (const ProcessorSettings& settings, Document& unitDocument)
    : document (unitDocument),
      frameRate (settings.sampleRate / WeightedOverlapAddFft::hopSize),
      mixReader (document, ids::mix),
      readerSets (makeArray<numBands> ([this] (size_t index) { return ReaderSet (document, index); })),
      binGains (settings)
{
    for (size_t channel = 0; channel < static_cast<size_t> (settings.numInputs); ++channel)
        filters.emplace_back (settings.sampleRate, channel);
}

// Needs at least one input channel, since the first filter answers for all of them.
void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    // The channels run in step, so they all reach a frame in the same block.
    if (filters.front().isFrameDue())
        startFrame();

    for (size_t channel = 0; channel < filters.size(); ++channel)
        filters[channel].process (buffers.inputs[channel], binGains);
}

void Processor::reset()
{
    for (auto& filter : filters)
        filter.reset();
}

void Processor::startFrame() noexcept
{
    auto& parameters = published.getWriteSlot();
    readParameters (parameters);
    binGains.compute (parameters);

    // Copied out now, because the slot may be the reader's after publish().
    const auto count = parameters.count;
    published.publish();

    // Comes after publishing, so that a listener which reads at once can find the new count.
    if (std::exchange (publishedCount, count) != count)
        notify();
}

void Processor::readParameters (ActualParameters& parameters) noexcept
{
    parameters.mix = mixReader.read (frameRate);
    // The slot may still hold an older frame. Active bands are packed from the front: with only
    // bands 0 and 3 on, they take ranks 0 and 1, and the count ends at 2.
    parameters.count = 0;

    for (auto& readers : readerSets)
        if (const auto band = readers.read (frameRate))
            parameters.bands[static_cast<size_t> (parameters.count++)] = *band;
}
} // namespace kiv::band
