#pragma once

#include "core/module/DryWetMixer.h"
#include "units/time/Delay.h"

namespace kiv::time
{
/** The multi-tap delay unit: its wet path, mixed with the input. */
struct Processor final : ModuleProcessor, Delay
{
    Processor (ProcessorSettings, Document&);

    void process (IOBlocks, juce::MidiBuffer&) override;
    void reset() override { requestResync(); }
    void clearAudio() override { clearTape(); }

    Document& document;

private:
    DryWetMixer mixer;
};
} // namespace kiv::time
