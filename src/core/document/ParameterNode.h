#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace kiv
{
struct Document;

/** A parameter's node in its document's tree, and the edits of its mappings. Message thread; do not keep one. */
struct ParameterNode
{
    juce::UndoManager& getUndoManager() const noexcept;

    /** The parameter's qualified name. */
    juce::String getParameterName() const;

    /** Ask the document's mapping banks to start a MIDI learn, or to assign a free host slot. */
    void learnMidi() const;
    void requestAutomation() const;

    // These go through the undo manager.
    void setMidiMapping (const juce::String& controlKey);
    void setAutomation (int slotNumber);
    void removeMidiMapping (bool nameUndoStep);
    void removeAutomation (bool nameUndoStep);

    Document& document;
    juce::ValueTree tree;
};
} // namespace kiv
