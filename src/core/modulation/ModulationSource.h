#pragma once

#include "core/module/ModuleProcessorWrapper.h"

namespace kiv
{
struct ModulatedParameter;
struct ModulationSource;
struct ModuleDocument;

/** The sources of a patch, as the documents that are wired to them see them. Message thread. */
struct ModulationSources
{
    virtual ~ModulationSources() = default;

    /** The source with this id, else the first source, else null. */
    virtual ModulationSource* getSource (int id) const = 0;
    virtual std::vector<ModulationSource*> getSources() const = 0;
};

/** A modulation source in the patch. It sends a change message when a wire is added or removed. Message thread. */
struct ModulationSource : ModuleProcessorWrapper, juce::ChangeBroadcaster
{
    /** One wire. It lives as long as its "MODULATION" node, its parameter's document and its source all do. */
    struct ParameterLink : Nocopy
    {
        ParameterLink (ModulationSource& from, ModulatedParameter& to, const juce::ValueTree& linkNode);

        /** 1 is 100 %, and negative values invert. Any thread. */
        float getScale() const noexcept { return currentScale; }

        ModulationSource& source;
        ModulatedParameter& parameter;
        juce::ValueTree node;

        /** Writes into the open undo transaction. */
        juce::Value scale;

    private:
        friend struct ModulatedDocument;

        void applyStoredScale();

        RTValue<float> currentScale;

        JUCE_DECLARE_WEAK_REFERENCEABLE (ParameterLink)
    };

    /** The signal of one wire into one reader. Made and destroyed on the message thread, run on the audio thread. */
    struct Instance : Nocopy
    {
        explicit Instance (ParameterLink& parameterLink) noexcept : link (parameterLink) {}
        virtual ~Instance() = default;

        /** Whether the reader that owns the instance is active. */
        virtual void setRunning (bool running) noexcept = 0;

        /** The value for this block, as a displacement in normalised units. */
        virtual Float next (float controlRate) noexcept = 0;

        ParameterLink& link;
    };

    struct Listener
    {
        virtual ~Listener() = default;

        /** The source was moved in the list. */
        virtual void sourceChanged() = 0;
    };

    /** The "DATA" value that holds the user's name for the source. */
    static inline const juce::Identifier nameId { "name" };

    ModulationSource (const ModuleDescription& description, Globals& globals, ModulationSources& sources, int id);
    ~ModulationSource() override;

    /** Stable for life: wires are stored by it, and it selects the colour. */
    int getId() const noexcept { return id; }
    juce::Colour getColour() const;

    /** The position in the patch's list, which only sorts; -1 until the source is listed. */
    int getIndex() const noexcept { return index; }
    void setIndex (int newIndex) noexcept { index = newIndex; }

    juce::String getDefaultName() const;
    juce::String getDisplayName() const;
    juce::Value getNameValue() { return getDocument().getPropertyAsValue (nameId); }

    juce::Range<float> getOutputRange() const noexcept { return getDescription().outputRange; }
    ModuleDocument& getModuleDocument() const noexcept { return moduleDocument; }

    /** In the order in which they were connected. */
    const std::vector<ParameterLink*>& getLinks() const noexcept { return links; }

    /** Removes every wire in a new undo transaction, or outside the history during an undo, a redo or a load. */
    void disconnectAll();

    void addSourceListener (Listener* listener) { sourceListeners.add (listener); }
    void removeSourceListener (Listener* listener) { sourceListeners.remove (listener); }
    void notifySourceChanged() { sourceListeners.call (&Listener::sourceChanged); }

private:
    friend struct ModulatedParameter;

    void processorWillBeDestroyed() override;
    void processorCreated() override;
    void dropLinks();

    ModuleDocument& moduleDocument;
    const int id;
    int index = -1;
    std::vector<ParameterLink*> links;
    juce::ListenerList<Listener> sourceListeners;

    JUCE_DECLARE_WEAK_REFERENCEABLE (ModulationSource)
};

/** The processor of a modulation source. */
struct ModulationProcessor : ModuleProcessor
{
    /** Message thread. Every instance is destroyed before the processor. */
    virtual std::unique_ptr<ModulationSource::Instance> createInstance (ModulationSource::ParameterLink& link) = 0;
};

juce::Colour getModulationSourceColour (int sourceId);

/** Stably, by the position of each link's source in the patch. */
std::vector<ModulationSource::ParameterLink*>
sortLinksBySourceIndex (std::vector<ModulationSource::ParameterLink*> links);
} // namespace kiv
