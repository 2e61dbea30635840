/*
 * Runs a patch's units one after another over the same output buffers, each hearing what the one
 * before it left. Process, randomize and clearAudio walk the held list on the audio thread. The
 * message thread calls rememberForUndo, which must come before the randomize that it is to take
 * back.
 */
#include "engine/UnitGraphProcessor.h"

#include "core/dsp/Channels.h"

namespace kiv::common
{
UnitGraphProcessor::UnitGraphProcessor (Globals& globals, FileManager& patchFiles, ModulationSources& sources,
                                        Registry unitTypes)
    : ModuleGraphProcessor (globals, unitIds::chain, unitTypes), fileManager (patchFiles), modulationSources (sources)
{
}

void UnitGraphProcessor::prepare (float sampleRate)
{
    // One block per output channel, sized before any audio runs, so that process need not
    // allocate.
    mixBlock.assign (static_cast<size_t> (getTotalNumOutputChannels()), {});
    ModuleGraphProcessor::prepare (sampleRate);
}

void UnitGraphProcessor::process (IOBlocks buffers, juce::MidiBuffer& midi)
{
    // With equal counts nothing is copied: the units rely on the outputs already holding the
    // input.
    if (buffers.inputs.size() != buffers.outputs.size())
    {
        // Mixed aside, since an output may share memory with an input that is still to be read.
        clearChannels (mixBlock);
        mixChannels (buffers.inputs, mixBlock);
        std::ranges::copy (mixBlock, buffers.outputs.begin());
    }

    for (const auto& unit : list.hold())
        unit->process (IOBlocks::inPlace (buffers.outputs), midi);
}

void UnitGraphProcessor::randomize() noexcept
{
    // The cast holds because makeModule creates nothing but UnitProcessorWrappers.
    for (const auto& module : list.hold())
        if (auto& unit = static_cast<UnitProcessorWrapper&> (*module); ! unit.getDocument().isLocked())
            unit.randomize();
}

void UnitGraphProcessor::clearAudio() noexcept
{
    for (const auto& module : list.hold())
        static_cast<UnitProcessorWrapper&> (*module).clearAudio();
}

void UnitGraphProcessor::rememberForUndo()
{
    // The same lock test as in randomize, so a locked unit adds nothing to the undo step.
    for (auto* unit : getUnits())
        if (! unit->getDocument().isLocked())
            unit->getSnapshotController().rememberForUndo();
}

std::shared_ptr<ModuleProcessorWrapper> UnitGraphProcessor::makeModule (const ModuleDescription& description,
                                                                        std::optional<int>)
{
    return std::make_shared<UnitProcessorWrapper> (description, document.getGlobals(), fileManager, modulationSources);
}
} // namespace kiv::common
