#pragma once

#include "core/module/DryWetMixer.h"
#include "units/comb/Description.h"
#include "units/comb/Filter.h"

namespace kiv::comb
{
/** The sound of the comb bank: the sum of the filters that are on. Bypass does not clear their tails. */
struct Processor : ModuleProcessor
{
    Processor (ProcessorSettings, Document&);

    void process (IOBlocks, juce::MidiBuffer&) override;

    /** A break in the stream empties the tails, which a bypass leaves ringing. */
    void clearAudio() override;

    Document& document;
    std::array<Filter, numFilters> filters;

private:
    void renderWet (IOBlocks) noexcept;

    DynArray<Block> inputCopy;
    std::vector<Waveguide::Task> tasks;
    DryWetMixer mixer;
};
} // namespace kiv::comb
