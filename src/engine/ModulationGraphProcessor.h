#pragma once

#include "core/modulation/ModulationSource.h"
#include "engine/ModuleGraphProcessor.h"

namespace kiv::common
{
/** The patch's modulation sources. Its listeners' modules are ModulationSources. */
struct ModulationGraphProcessor final : ModuleGraphProcessor, ModulationSources
{
    explicit ModulationGraphProcessor (Globals& globals, Registry sourceTypes = getModulationRegistry());
    ~ModulationGraphProcessor() override;

    ModulationSource* getSource (int id) const override;
    std::vector<ModulationSource*> getSources() const override { return getModulesAs<ModulationSource>(); }

    /** Tells the new listener of the sources that exist. */
    void addListener (Listener* listener) override;
    using ModuleGraphProcessor::addListener;

    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;

    /** Ramps whatever is not locked to a random place nearby. Audio thread. */
    void randomize() noexcept;

    /** Makes the open undo transaction take back the next randomize. */
    void rememberForUndo();

private:
    std::shared_ptr<ModuleProcessorWrapper> makeModule (const ModuleDescription& description,
                                                        std::optional<int> id) override;
    void createModule (int index, const ModuleDescription& description, std::optional<int> id) override;
    void deleteModule (int index) override;
    void reorderModule (int from, int to) override;
    void moduleWillBeDeleted (ModuleProcessorWrapper& module) override;

    void renumberSources();
};
} // namespace kiv::common
