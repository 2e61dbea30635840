#pragma once

#include "core/module/AudioProcessor.h"
#include "core/module/ModuleDescription.h"

namespace kiv
{
/** A module in a patch: its document, which lasts, and its processor, which is rebuilt for each rate and layout.
    Message thread, except for process.
*/
struct ModuleProcessorWrapper : StaticAudioProcessor
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** Whatever refers to the processor must let go of it now. */
        virtual void processorWillChange() {}
        virtual void processorChanged (ModuleProcessor&) {}
        virtual void layoutUnsupported() {}
    };

    ~ModuleProcessorWrapper() override;

    const juce::String getName() const override { return description.displayName; }
    Document& getDocument() override { return *document; }

    const ModuleDescription& getDescription() const noexcept { return description; }

    /** Those of the last prepare. */
    ProcessorSettings getSettings() const noexcept { return settings; }

    /** Null before the first prepare, for a layout that the type refuses, and when memory ran out. */
    ModuleProcessor* getModuleProcessor() const noexcept { return moduleProcessor.get(); }
    bool isLayoutUnsupported() const noexcept { return layoutRefused; }

    /** Rebuilds the processor unless the rate and the channel counts are those of the last time. */
    void prepare (float sampleRate) override;

    /** Steps the parameters and runs the processor; without one, the block passes unchanged. */
    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;

    void releaseResources() override;

    void addModuleListener (Listener* listener) { listeners.add (listener); }
    void removeModuleListener (Listener* listener) { listeners.remove (listener); }

protected:
    /** A derived class makes its document with makeDocument, first thing. */
    explicit ModuleProcessorWrapper (ModuleDescription moduleDescription);

    template <typename DocumentType, typename... Arguments>
    DocumentType& makeDocument (Arguments&&... arguments)
    {
        auto made = std::make_unique<DocumentType> (*this, std::forward<Arguments> (arguments)...);
        auto& typed = *made;
        document = std::move (made);
        return typed;
    }

    /** What createProcessor is given. */
    virtual juce::File getPatchFile() const { return {}; }

    // Around each rebuild, inside the calls to the listeners.
    virtual void processorWillBeDestroyed() {}
    virtual void processorCreated() {}

private:
    void destroyProcessor();
    void createProcessor();
    void notifyLayoutUnsupported();

    const ModuleDescription description;
    juce::ListenerList<Listener> listeners;
    ProcessorSettings settings;
    bool layoutRefused = false;
    std::unique_ptr<Document> document;
    std::unique_ptr<ModuleProcessor> moduleProcessor;
};
} // namespace kiv
