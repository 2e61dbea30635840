/*
 * Passes each block to the mixer, which gets the delay's renderWet as the callback for the wet
 * signal.
 */
#include "units/time/Processor.h"

namespace kiv::time
{
Processor::Processor (ProcessorSettings settings, Document& unitDocument)
    : Delay (settings, unitDocument), document (unitDocument), mixer (settings, document, ids::mix)
{
}

void Processor::process (IOBlocks buffers, juce::MidiBuffer&)
{
    mixer.process (buffers, [this] (IOBlocks wet) { renderWet (wet); });
}
} // namespace kiv::time
