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

    /** The followers forget the input before a break in the stream, so that it does not sound in the generators. */
    void clearAudio() override;

    Document& document;
    std::array<Generator, numGenerators> generators;

private:
    void renderWet (IOBlocks) noexcept;

    DryWetMixer mixer;
};
} // namespace kiv::gen
