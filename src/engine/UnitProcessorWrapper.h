#pragma once

#include "core/modulation/ReaderGroup.h"
#include "engine/BypassCrossfade.h"
#include "engine/TriggerParameter.h"
#include "engine/UnitSnapshotController.h"

namespace kiv::common
{
struct FileManager;

/** One unit of the chain, with what every unit has: bypass, randomisation and snapshots. */
struct UnitProcessorWrapper final : ModuleProcessorWrapper
{
    UnitProcessorWrapper (const ModuleDescription& type, Globals& globals, const FileManager& patchFiles,
                          ModulationSources& sources);
    ~UnitProcessorWrapper() override;

    UnitDocument& getDocument() override { return unitDocument; }
    UnitSnapshotController& getSnapshotController() noexcept { return snapshotController; }
    juce::AudioProcessorParameter* getBypassParameter() const override { return &readers.bypass.getParameter(); }

    Error setState (juce::ValueTree state) override;

    /** A UnitEditorWrapper, which the caller owns. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // Audio thread. Only its own parameter bypasses a unit.
    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;
    void processBypassed (IOBlocks buffers, juce::MidiBuffer& midi) override { process (buffers, midi); }

    /** Ramps the parameters that are not locked to random places nearby. Audio thread. */
    void randomize() noexcept;

    /** Has the unit's processor forget the sound that it holds. Audio thread. */
    void clearAudio() noexcept;

private:
    juce::File getPatchFile() const override;
    void processorCreated() override;

    /** The switches of every unit, which the wrapper reads itself. */
    struct Readers : ReaderGroup
    {
        explicit Readers (Document&);

        Reader &bypass, &snapshot, &randomize;
    };

    /** The real value of "snapshot", whole once it has reached a slot. */
    float readSelection (float controlRate) noexcept;
    bool takeRandomizingWireEdge (float controlRate) noexcept;

    const FileManager& fileManager;
    UnitDocument& unitDocument;
    TriggerParameter<ModulatedParameter>& randomizeParameter;
    Readers readers;
    bool wasBypassed = false, randomizeWasOn = false, randomizeWasSet = false;
    float lastSelection = 0.0f;
    std::optional<BypassCrossfade> bypassCrossfade;
    UnitSnapshotController snapshotController;
};
} // namespace kiv::common
