#pragma once

#include "core/module/ModuleProcessorWrapper.h"
#include "core/realtime/RTList.h"
#include "engine/Registry.h"
#include "patch/GraphDocument.h"

namespace kiv::common
{
/** A list of modules that follows its document while the audio thread runs it. Message thread, except for process. */
struct ModuleGraphProcessor : StaticAudioProcessor, private GraphDocument::Modules::Delegate
{
    /** Told inside the change of the document, before the list changes. */
    struct Listener
    {
        virtual ~Listener() = default;

        /** The module holds its default state and has no processor yet. */
        virtual void moduleAdded (int index, ModuleProcessorWrapper& module) = 0;

        /** The module still exists. */
        virtual void moduleRemoved (int index) = 0;
        virtual void moduleMoved (int from, int to) = 0;
    };

    const juce::String getName() const override { return "Graph"; }
    GraphDocument& getDocument() override { return document; }

    /** Where modules are inserted, moved and removed. */
    GraphDocument::Modules& getModules() noexcept { return document.modules; }

    ModuleProcessorWrapper& getModule (int index) const;

    const ModuleDescription* findDescription (const juce::Identifier& type) const override;

    void prepare (float sampleRate) override;

    using StaticAudioProcessor::addListener;
    using StaticAudioProcessor::removeListener;
    virtual void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    const Registry registry;

protected:
    ModuleGraphProcessor (Globals& globals, const juce::Identifier& type, Registry moduleTypes);

    virtual std::shared_ptr<ModuleProcessorWrapper> makeModule (const ModuleDescription& description,
                                                                std::optional<int> id) = 0;

    void createModule (int index, const ModuleDescription& description, std::optional<int> id) override;
    void deleteModule (int index) override;
    void reorderModule (int from, int to) override;

    /** After the listeners were told, while the module is still listed. */
    virtual void moduleWillBeDeleted (ModuleProcessorWrapper&) {}

    template <typename Module>
    std::vector<Module*> getModulesAs() const
    {
        std::vector<Module*> typed;

        for (const auto& module : list.getCopy())
            typed.push_back (static_cast<Module*> (module.get()));

        return typed;
    }

    GraphDocument document;
    juce::ListenerList<Listener> listeners;
    RTList<ModuleProcessorWrapper> list;

private:
    Error loadModule (int index, const juce::ValueTree& state) override;
    void prepareModule (ModuleProcessorWrapper& module) const;
};
} // namespace kiv::common
