/*
 * Carries out edits and requests for one parameter, found in the document by the id stored in its
 * tree node. The mappings are properties of that node, changed through the document's undo
 * manager, while requests for MIDI learn and automation are only passed on to the listeners of a
 * MappedDocument.
 */
#include "core/document/ParameterNode.h"

#include "core/Identifiers.h"
#include "core/document/MappedDocument.h"

namespace kiv
{
namespace
{
FloatParameter& getParameter (const ParameterNode& node)
{
    return *node.document.findParameter (node.tree[attributes::id]);
}
} // namespace

juce::UndoManager& ParameterNode::getUndoManager() const noexcept { return document.getUndoManager(); }

juce::String ParameterNode::getParameterName() const { return getParameter (*this).getQualifiedName(); }

void ParameterNode::learnMidi() const
{
    // Documents of any other kind ignore the request.
    if (auto* mapped = dynamic_cast<MappedDocument*> (&document))
        mapped->mappingListeners.call (&MappedDocument::Listener::learnMidi, getParameter (*this));
}

void ParameterNode::requestAutomation() const
{
    if (auto* mapped = dynamic_cast<MappedDocument*> (&document))
        mapped->mappingListeners.call (&MappedDocument::Listener::automateParameter, getParameter (*this));
}

void ParameterNode::setMidiMapping (const juce::String& controlKey)
{
    tree.setProperty (attributes::midi, controlKey, &getUndoManager());
}

void ParameterNode::setAutomation (int slotNumber)
{
    tree.setProperty (attributes::automation, slotNumber, &getUndoManager());
}

void ParameterNode::removeMidiMapping (bool nameUndoStep)
{
    // The transaction must begin before the property goes, so that the removal lands in the named
    // step. Without a name, it joins the transaction under way.
    if (nameUndoStep)
        getUndoManager().beginNewTransaction ("remove midi mapping for '" + getParameterName() + "'");

    tree.removeProperty (attributes::midi, &getUndoManager());
}

void ParameterNode::removeAutomation (bool nameUndoStep)
{
    if (nameUndoStep)
        getUndoManager().beginNewTransaction ("remove automation for '" + getParameterName() + "'");

    tree.removeProperty (attributes::automation, &getUndoManager());
}
} // namespace kiv
