#pragma once

#include "core/module/ModuleProcessor.h"
#include "units/gain/ChannelState.h"

#include <deque>

namespace kiv::gain
{
/** Runs each channel by itself. Every channel has its own readers, which is how an editor sees its settings. */
struct Processor final : ModuleProcessor
{
    Processor (ProcessorSettings settings, Document& unitDocument);

    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;

    /** Only a break in the stream clears the rings and filters: a bypass leaves them as they were. */
    void clearAudio() override;

    Document& document;

private:
    std::deque<ChannelState> channels;
};
} // namespace kiv::gain
