/*
 * Turns changes of a module list, held as the children of a ValueTree, into calls on a delegate
 * that owns the real modules. An edit only changes the tree, through the undo manager; the tree's
 * callbacks then create, delete or reorder the module, so that undo and redo take the same path.
 * Replacing the whole state goes through validateState, releaseState and adoptState instead. Child
 * indexes and the delegate's module indexes must match at every step.
 */
#include "patch/GraphDocument.h"

#include "core/Identifiers.h"

namespace kiv::common
{
void GraphDocument::Modules::insertModule (int index, const juce::Identifier& type, std::optional<int> id)
{
    if (document.delegate.findDescription (type) == nullptr)
        return;

    juce::ValueTree child (type);

    // No undo manager here: the child is not in the tree yet, and adding it below is the step that
    // undo takes back.
    if (id)
        child.setProperty (attributes::id, *id, nullptr);

    document.getUndoManager().beginNewTransaction ("insert module " + type.toString());
    document.state.addChild (child, index, &document.getUndoManager());
}

void GraphDocument::Modules::moveModule (int from, int to)
{
    if (! juce::isPositiveAndBelow (from, size()))
        return;

    document.getUndoManager().beginNewTransaction ("move module "
                                                   + document.state.getChild (from).getType().toString());
    // A target out of range means the end: with four modules, moving to 9 moves to 3.
    document.state.moveChild (from, juce::isPositiveAndBelow (to, size()) ? to : size() - 1,
                              &document.getUndoManager());
}

void GraphDocument::Modules::removeModule (int index)
{
    document.getUndoManager().beginNewTransaction ("remove module "
                                                   + document.state.getChild (index).getType().toString());
    document.state.removeChild (index, &document.getUndoManager());
}

GraphDocument::GraphDocument (juce::AudioProcessor& owner, Globals& patchGlobals, const juce::Identifier& type,
                              Modules::Delegate& moduleOwner)
    : Document (owner, patchGlobals, type, {}, {}), delegate (moduleOwner)
{
}

Error GraphDocument::validateState (const juce::ValueTree& newState) const
{
    if (auto refusal = Document::validateState (newState))
        return refusal;

    // createModule dereferences the description without a check, so an unknown type has to be
    // refused here.
    for (const auto& child : newState)
        if (delegate.findDescription (child.getType()) == nullptr)
            return "module not found: " + child.getType().toString();

    return {};
}

void GraphDocument::releaseState()
{
    // Goes from the last to the first, so that a deletion does not shift the indexes still to
    // come.
    for (auto index = state.getNumChildren(); --index >= 0;)
        delegate.deleteModule (index);
}

Error GraphDocument::adoptState()
{
    // All exist before any loads, since a module may be wired to a later one.
    for (auto index = 0; index < state.getNumChildren(); ++index)
        createModule (index);

    // Those behind a failure load all the same: a module without its tree would lose every edit.
    Error firstError;

    // loadModule sits in the initialiser and so runs on every pass; the condition only decides
    // whether its error is kept.
    for (auto index = 0; index < state.getNumChildren(); ++index)
        if (auto error = delegate.loadModule (index, state.getChild (index)); ! firstError)
            firstError = error;

    return firstError;
}

void GraphDocument::createModule (int index)
{
    const auto child = state.getChild (index);
    const auto* id = child.getPropertyPointer (attributes::id);
    delegate.createModule (index, *delegate.findDescription (child.getType()),
                           id != nullptr ? std::optional<int> (static_cast<int> (*id)) : std::nullopt);
}

void GraphDocument::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    Document::valueTreeChildAdded (parent, child);

    // Changes deeper in the tree, inside a module's own state, arrive here too and do not alter
    // the list.
    if (parent != state)
        return;

    // Loading fills the empty tree of a new module with its defaults.
    const auto index = state.indexOf (child);
    createModule (index);
    // When a removal is undone, the child returns with its old contents, and this restores them to
    // the new module.
    delegate.loadModule (index, child);
}

void GraphDocument::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index)
{
    Document::valueTreeChildRemoved (parent, child, index);

    if (parent == state)
        delegate.deleteModule (index);
}

void GraphDocument::valueTreeChildOrderChanged (juce::ValueTree& parent, int oldIndex, int newIndex)
{
    Document::valueTreeChildOrderChanged (parent, oldIndex, newIndex);

    if (parent == state)
        delegate.reorderModule (oldIndex, newIndex);
}
} // namespace kiv::common
