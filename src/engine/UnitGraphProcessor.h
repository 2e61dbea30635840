#pragma once

#include "engine/ModuleGraphProcessor.h"
#include "engine/UnitProcessorWrapper.h"

namespace kiv::common
{
/** The chain of units. Its listeners' modules are UnitProcessorWrappers. */
struct UnitGraphProcessor final : ModuleGraphProcessor
{
    UnitGraphProcessor (Globals& globals, FileManager& patchFiles, ModulationSources& sources,
                        Registry unitTypes = getUnitRegistry());

    /** In the order of the chain. */
    std::vector<UnitProcessorWrapper*> getUnits() const { return getModulesAs<UnitProcessorWrapper>(); }

    /** A UnitGraphEditor, which the caller owns. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    void prepare (float sampleRate) override;

    /** Mixes the inputs to the number of outputs, then runs every unit in place. */
    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;

    /** Randomises every unit that is not locked. Audio thread. */
    void randomize() noexcept;

    /** Has every unit forget the sound that it holds. Audio thread. */
    void clearAudio() noexcept;

    /** Makes the open undo transaction take back the next randomize. */
    void rememberForUndo();

    FileManager& fileManager;

private:
    std::shared_ptr<ModuleProcessorWrapper> makeModule (const ModuleDescription& description,
                                                        std::optional<int> id) override;

    ModulationSources& modulationSources;
    DynArray<Block> mixBlock;
};
} // namespace kiv::common
