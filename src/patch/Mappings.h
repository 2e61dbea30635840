#pragma once

#include "core/document/MappedDocument.h"
#include "core/mapping/MappingTarget.h"
#include "engine/ModuleGraphProcessor.h"

namespace kiv::common
{
/** The base of the banks of mapping targets: it follows every document of a patch, as modules come and go.
    A bank is destroyed before the graphs that it follows. Message thread.
*/
struct Mappings : Nocopy,
                  protected MappedDocument::Listener,
                  protected MappingTarget::Listener,
                  protected juce::AsyncUpdater,
                  private ModuleGraphProcessor::Listener
{
    struct Listener
    {
        virtual ~Listener() = default;

        /** Comes a little after an assignment changed, when its parameter may be gone: keep weak references. */
        virtual void mappingsChanged() = 0;
    };

    ~Mappings() override;

    virtual void forEachMappedParameter (const std::function<void (MappableParameter&)>& visit) = 0;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

protected:
    Mappings (ModuleGraphProcessor& units, ModuleGraphProcessor& modulations);

    /** The last step of a derived constructor: follows these documents and those of all modules. */
    void startFollowing (const std::vector<MappedDocument*>& fixedDocuments);

    const juce::Array<MappedDocument*>& getDocuments() const noexcept { return documents; }

    /** A block's duration in the units of a target's hold. */
    static int getHoldUnitsPerBlock (float sampleRate) noexcept;

    void documentWillBeDestroyed (MappedDocument& document) override;

private:
    void follow (MappedDocument& document);
    void handleAsyncUpdate() override;

    void moduleAdded (int index, ModuleProcessorWrapper& module) override;
    void moduleRemoved (int) override {}
    void moduleMoved (int, int) override {}

    const std::array<ModuleGraphProcessor*, 2> graphs;
    juce::Array<MappedDocument*> documents;
    juce::ListenerList<Listener> listeners;
};
} // namespace kiv::common
