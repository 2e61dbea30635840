#pragma once

#include "editor/SharedCommands.h"
#include "engine/LoadMeterProcessor.h"
#include "engine/MainProcessor.h"
#include "engine/MessageThreadLock.h"
#include "patch/Automations.h"
#include "plugin/SettingsLoader.h"

namespace plugin
{
namespace ids
{
inline const juce::Identifier bypass { "bypass" };

inline const juce::Identifier editorWidth { "editorWidth" };
inline const juce::Identifier editorHeight { "editorHeight" };
inline const juce::Identifier modulationPaneHeight { "modulationPaneHeight" };
} // namespace ids

/** As the first base class, it keeps the message thread still until all the others have been destroyed. */
struct TeardownLock
{
    std::optional<kiv::MessageThreadLock> teardownLock;
};

/** The engine as a host sees it: with a state in bytes, a bypass and automation slots.
    A host may call it on any thread; what the editor uses belongs to the message thread.
*/
struct Processor final : private TeardownLock, private SettingsLoader, kiv::common::MainProcessor
{
    struct LoadingErrorListener
    {
        virtual ~LoadingErrorListener() = default;

        /** The host's state could not be loaded. */
        virtual void loadingError (const juce::String& message) = 0;
    };

    /** Loads the patch that KIV_LOAD_PATCH_ON_STARTUP names, and throws std::invalid_argument if there is no such file.
     */
    Processor();
    ~Processor() override;

    /** Refuses an output of fewer than two channels. A host may go on handing over the two channels of the bus that
        it saw at first, and the framework's wrapper silences a block with more output channels than the layout.
    */
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    void prepare (float sampleRate, int maximumBlockSize) override;
    void process (kiv::IODynBuffers<kiv::Float> buffers, juce::MidiBuffer& midi) override;
    kiv::FloatParameter* getBypassParameter() const override { return &bypass; }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    /** A state that failed to load is handed back as it came until a load succeeds, so that the host's project keeps
     * it. */
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int size) override;
    kiv::Error setState (juce::ValueTree state) override;

    /** Why the host's state failed to load; nothing once a load has succeeded. */
    kiv::Error getLoadingError() const;

    void addLoadingErrorListener (LoadingErrorListener* listener) { loadingErrorListeners.add (listener); }
    void removeLoadingErrorListener (LoadingErrorListener* listener) { loadingErrorListeners.remove (listener); }

    kiv::common::Automations automationBank;
    kiv::common::LoadMeterProcessor loadMeter;
    kiv::common::ScaleFactorSaver scaleFactorSaver;
    kiv::common::SharedCommands commandTarget;
    juce::ApplicationCommandManager commandManager;

private:
    struct FailedState
    {
        juce::MemoryBlock bytes;
        juce::String error;
    };

    void followMappingsWhileBypassed (const juce::MidiBuffer& midi) noexcept;
    void loadStartupPatch();

    kiv::FloatParameter& bypass;
    juce::AudioProcessLoadMeasurer& loadMeasurer;
    std::optional<FailedState> failedState;
    juce::ListenerList<LoadingErrorListener> loadingErrorListeners;
};
} // namespace plugin

/** What the plug-in formats call for each instance. The caller owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
