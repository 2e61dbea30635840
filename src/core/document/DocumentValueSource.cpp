#include "core/document/DocumentValueSource.h"

#include "core/Identifiers.h"
#include "core/text/Parsing.h"

namespace kiv
{
Document::ValueSource::ValueSource (Document& owner, const juce::Identifier& childId,
                                    const juce::Identifier& attributeName, bool writesAreEdits)
    : id (childId), attribute (attributeName), isEdit (writesAreEdits), document (&owner)
{
}

FloatParameter* Document::ValueSource::getParameter() const
{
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
        if (const auto real = readNumber (newValue))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (static_cast<float> (*real)));
    }
    else if (isEdit)
    {
        // The undo manager refuses actions while it undoes or redoes.
        auto& undoManager = document->getUndoManager();
        document->findNode (id).setProperty (attribute, newValue,
                                             undoManager.isPerformingUndoRedo() ? nullptr : &undoManager);
    }
    else
    {
        document->setProperty (id, newValue);
    }
}
} // namespace kiv
