#pragma once

#include "core/module/DryWetMixer.h"
#include "units/gen/Description.h"
#include "units/gen/Generator.h"

namespace kiv::gen
{
/** The sound of the oscillator bank. The input is heard only through the mix; otherwise it drives the envelope
 * followers. */
struct Processor : ModuleProcessor
{
    Processor (ProcessorSettings, Document&);

    void process (IOBlocks, juce::MidiBuffer&) override;

    Document& document;
    std::array<Generator, numGenerators> generators;

private:
    void renderWet (IOBlocks) noexcept;

    DryWetMixer mixer;
};
} // namespace kiv::gen
