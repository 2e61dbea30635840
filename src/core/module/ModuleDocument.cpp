/*
 * Mirrors the lock attribute of the state tree in `locked`, which isLocked reads without touching
 * the tree. Loading refreshes the mirror through adoptState, and later changes, undo included,
 * through valueTreePropertyChanged.
 */
#include "core/module/ModuleDocument.h"

#include "core/Identifiers.h"

namespace kiv
{
juce::Value ModuleDocument::getLockValue() { return getAttributeAsValue ({}, attributes::locked, Write::edit); }

void ModuleDocument::toggleLocked (const juce::String& moduleName)
{
    // The transaction opens before the write, so that the write falls into it and the name is
    // chosen from the old state.
    getUndoManager().beginNewTransaction ((isLocked() ? "unlock " : "lock ") + moduleName);
    getLockValue() = ! isLocked();
}

juce::String ModuleDocument::getOwnerName() const
{
    auto numOfType = 0;
    auto number = 0;

    // Among siblings of types A, B, A, the last one counts to 2 and gets the suffix 2; a sole B
    // keeps the bare name.
    for (const auto& sibling : state.getParent())
    {
        numOfType += sibling.hasType (state.getType()) ? 1 : 0;

        if (sibling == state)
            number = numOfType;
    }

    return numOfType > 1 ? processor.getName() + " " + juce::String (number) : processor.getName();
}

Error ModuleDocument::adoptState()
{
    locked = static_cast<bool> (state[attributes::locked]);
    return ModulatedDocument::adoptState();
}

void ModuleDocument::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute)
{
    if (node == state && attribute == attributes::locked)
        locked = static_cast<bool> (state[attributes::locked]);

    ModulatedDocument::valueTreePropertyChanged (node, attribute);
}
} // namespace kiv
