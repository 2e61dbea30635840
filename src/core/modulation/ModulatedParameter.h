#pragma once

#include "core/modulation/ModulatedDocument.h"

namespace kiv
{
/** A parameter that wires can move. The audio thread reads it through Readers; the rest is for the message thread. */
struct ModulatedParameter : FloatParameter
{
    using Link = ModulationSource::ParameterLink;

    struct Listener
    {
        virtual ~Listener() = default;

        /** A link was added or removed. A removed link is destroyed right after this call. */
        virtual void modulationsChanged() = 0;
    };

    struct Reader;

    using FloatParameter::FloatParameter;

    /** In the order in which they were connected. */
    std::vector<Link*> getLinks() const;
    int getNumLinks() const noexcept { return static_cast<int> (links.size()); }

    /** Only a parameter of a ModulatedDocument has any. */
    ModulatedDocument::Connections& getConnections() const noexcept { return *connections; }

    /** Removes the link through the undo manager; the flag begins and names a transaction for it. */
    void disconnect (Link& link, bool nameUndoStep);

    /** The real value that each active reader read last, in the order in which the readers were made. */
    std::vector<float> getActiveModulationValues() const;
    std::vector<bool> getActiveModulationStates() const;
    int getActiveReaderCount() const noexcept { return activeReaders; }

    void addModulationListener (Listener* listener) { modulationListeners.add (listener); }
    void removeModulationListener (Listener* listener) { modulationListeners.remove (listener); }

    /** Raised when a reader reads a new value or is switched, and when the links change. */
    Notifier readersNotifier;

private:
    friend struct ModulatedDocument;
    friend struct ModulationSource;

    void addLink (ModulationSource& source, const juce::ValueTree& linkNode);
    void dropLink (Link& link);
    Link* findLink (const juce::ValueTree& linkNode) const;
    void attachInstances (Link& link);
    void detachInstances (Link& link);

    ModulatedDocument::Connections* connections = nullptr;
    std::vector<std::unique_ptr<Link>> links;
    std::vector<Reader*> readers;
    std::atomic<int> activeReaders { 0 };
    juce::ListenerList<Listener> modulationListeners;
};

using ModulatedFloatParameter = ModulatedParameter;
} // namespace kiv
