#pragma once

#include "core/document/ParameterListener.h"
#include "engine/GainMeterAudioProcessor.h"
#include "engine/ModulationGraphProcessor.h"
#include "engine/RecordProcessor.h"
#include "engine/RepackingAudioProcessor.h"
#include "engine/UnitGraphProcessor.h"
#include "engine/WireViewManager.h"
#include "patch/Automations.h"
#include "patch/MidiControls.h"

namespace kiv::common
{
namespace mainIds
{
inline const juce::Identifier type { "KIVTools" };

inline const juce::Identifier morphTime { "morph_time" };
inline const juce::Identifier randomAmount { "random_amount" };
inline const juce::Identifier randomize { "randomize" };
} // namespace mainIds

/** A whole patch and its audio path: input stage, modulation sources, units, output stage, recorder.
    Message thread unless noted.
*/
struct MainProcessor : RepackingAudioProcessor, private juce::ChangeListener
{
    /** The extras join the main document. The settings must outlive the processor. */
    explicit MainProcessor (juce::PropertySet& settingsStore, ParameterLayout extraParameters = {},
                            Properties extraProperties = {});
    ~MainProcessor() override;

    const juce::String getName() const override;
    bool isBusesLayoutSupported (const BusesLayout&) const override { return true; }
    void releaseResources() override;

    MappedDocument& getDocument() override { return document; }
    juce::UndoManager& getUndoManager() noexcept { return globals.undoManager; }

    /** Null unless there is a host to automate it. */
    Automations* getAutomations() const noexcept { return automations; }

    /** Loads a patch, whose tree becomes the state, and clears the undo history. After an error the sections that were
        loaded before it stay loaded. Any thread but the audio thread.
    */
    Error setState (juce::ValueTree state) override;

    juce::PropertySet& settings;
    Globals globals;
    MappedDocument document;
    ModulationGraphProcessor modulationGraph;
    FileManager fileManager;
    GainMeterAudioProcessor inputStage, outputStage;
    RecordProcessor recorder;
    UnitGraphProcessor unitGraph;
    MidiControls midiControls;
    WireViewManager wireViewManager;

protected:
    void prepareFixedBlocks (float sampleRate) override;
    void processFixedBlock (IOBlocks buffers, juce::MidiBuffer& midi) override;

    /** The units forget their sound; the modulation sources and every parameter go on as they were. */
    void forgetFixedBlocks() noexcept override;

    /** The plug-in sets this to its own bank. */
    Automations* automations = nullptr;

private:
    struct Section
    {
        kiv::AudioProcessor& owner;
        const char* errorPrefix;
    };

    /** In the order in which they load: wires need their sources first. */
    std::array<Section, 4> getSections();

    Error loadSections (juce::ValueTree& state);
    void gatherSections();
    void stepGlobalParameters() noexcept;
    void tellHostOfStateChange();
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    TriggerParameter<FloatParameter>& randomizeParameter;
    const FloatParameter &morphTimeParameter, &randomAmountParameter;
    ParameterListener globalParameterListener;
};
} // namespace kiv::common
