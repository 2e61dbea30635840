#pragma once

#include "core/document/Document.h"

namespace kiv
{
/** A document whose parameters can be mapped. The "midi" and "automation" attributes of their nodes are the truth:
    it reports every change of them, by an edit, an undo or a load, to the banks that own the targets.
*/
struct MappedDocument : Document
{
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void learnMidi (MappableParameter&) {}
        virtual void midiMappingRemoved (MappableParameter&) {}
        virtual void midiMappingChanged (MappableParameter&, const juce::String& /*controlKey*/) {}

        virtual void automateParameter (MappableParameter&) {}
        virtual void automationRemoved (MappableParameter&) {}

        /** The number comes from a patch: it may be out of range or taken. */
        virtual void automationChanged (MappableParameter&, int /*slotNumber*/) {}

        /** Its targets are disconnected by now, and its parameters still exist. */
        virtual void documentWillBeDestroyed (MappedDocument&) {}
    };

    using Document::Document;
    ~MappedDocument() override;

    /** Tells the new listener of the mappings that exist. */
    void addMappingListener (Listener* listener);
    void removeMappingListener (Listener* listener) { mappingListeners.remove (listener); }

    /** Lets go of every MIDI control and automation slot, once the audio thread has stopped driving them. An owner
       whose other parts its parameters reach calls it before those parts go.
    */
    void disconnectTargets();

protected:
    void releaseState() override;
    Error adoptState() override;
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute) override;

private:
    friend struct ParameterNode;

    void reportMappings (Listener& listener);

    juce::ListenerList<Listener> mappingListeners;
};
} // namespace kiv
