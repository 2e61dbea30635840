#pragma once

#include "core/module/DryWetMixer.h"
#include "core/module/ModuleProcessor.h"
#include "units/pitch/Description.h"
#include "units/pitch/PitchShifter.h"

namespace kiv::pitch
{
/** The sound of the pitch unit: the sum of its shifters, mixed with the input. */
struct Processor : ModuleProcessor
{
    Processor (const ProcessorSettings& settings, Document& unitDocument);

    void process (IOBlocks buffers, juce::MidiBuffer&) override;
    void reset() override;
    void clearAudio() override;

    /** Has every shifter erase its recording once its current grain has ended. Any thread. */
    void clearAllBuffers() noexcept;

    Document& document;
    std::array<PitchShifter, numShifters> shifters;

private:
    void renderWet (IOBlocks buffers) noexcept;

    DryWetMixer mixer;
    DynArray<Block> inputCopy;
};
} // namespace kiv::pitch
