/*
 * Reads and writes one attribute on behalf of bound values. A parameter's value goes through the
 * parameter itself; anything else goes to the tree node, where the write kind chooses between an
 * undoable edit, a plain edit and upkeep. The document is held weakly: once it has gone, reads
 * give a void value and writes do nothing.
 */
#include "core/document/DocumentValueSource.h"

#include "core/Identifiers.h"
#include "core/text/Parsing.h"

namespace kiv
{
Document::ValueSource::ValueSource (Document& owner, const juce::Identifier& childId,
                                    const juce::Identifier& attributeName, Write writesCountAs)
    : id (childId), attribute (attributeName), write (writesCountAs), document (&owner)
{
}

FloatParameter* Document::ValueSource::getParameter() const
{
    // Other attributes of a parameter's node are handled in the tree. Callers check the document
    // first.
    return attribute == attributes::value ? document->findParameter (id.toString()) : nullptr;
}

juce::var Document::ValueSource::getValue() const
{
    if (document == nullptr)
        return {};

    if (const auto* parameter = getParameter())
        return parameter->getRealValue();

    return document->findNode (id)[attribute];
}

void Document::ValueSource::setValue (const juce::var& newValue)
{
    if (document == nullptr)
        return;

    if (auto* parameter = getParameter())
    {
        // Input that yields no number leaves the parameter as it was.
        if (const auto real = readNumber (newValue))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (static_cast<float> (*real)));
    }
    else if (write == Write::edit)
    {
        // The undo manager refuses actions while it undoes or redoes.
        auto& undoManager = document->getUndoManager();
        document->findNode (id).setProperty (attribute, newValue,
                                             undoManager.isPerformingUndoRedo() ? nullptr : &undoManager);
    }
    else if (write == Write::upkeep || getValue().toString().isEmpty())
    {
        // A divider that finds no position fills in its default, which the patch did not choose.
        document->setProperty (id, newValue);
    }
    else
    {
        // Reached only by a divider that already has a position: no undo step, but without a quiet
        // scope of its own.
        document->findNode (id).setProperty (attribute, newValue, nullptr);
    }
}
} // namespace kiv
