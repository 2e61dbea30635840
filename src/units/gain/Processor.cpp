/*
 * Gives each input channel a state of its own and processes it in place.
 */
#include "units/gain/Processor.h"

namespace kiv::gain
{
Processor::Processor (ProcessorSettings settings, Document& unitDocument) : document (unitDocument)
{
    for (auto channel = 0; channel < settings.numInputs; ++channel)
        channels.emplace_back (settings, document);
}

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    // The buffers may hold fewer or more channels than were built; the smaller count keeps both
    // indices in range.
    for (size_t channel = 0; channel < std::min (channels.size(), buffers.inputs.size()); ++channel)
        channels[channel].process (buffers.inputs[channel]);
}

void Processor::clearAudio()
{
    for (auto& channel : channels)
        channel.clear();
}
} // namespace kiv::gain
