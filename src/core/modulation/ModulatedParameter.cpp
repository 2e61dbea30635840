/*
 * Keeps the two ends of a wire in step: the parameter owns the link, the source holds a plain
 * pointer to it, and each reader that can gets an instance for it. addLink and dropLink do that
 * bookkeeping and then announce it, while disconnect only removes the node from the tree.
 */
#include "core/modulation/ModulatedParameter.h"

#include "core/modulation/Reader.h"

namespace kiv
{
std::vector<ModulatedParameter::Link*> ModulatedParameter::getLinks() const
{
    std::vector<Link*> all;

    for (const auto& link : links)
        all.push_back (link.get());

    return all;
}

void ModulatedParameter::disconnect (Link& link, bool nameUndoStep)
{
    auto& undoManager = getDocument().getUndoManager();
    // JUCE's undo manager refuses new actions during an undo or redo, so the removal then goes
    // straight to the tree and stays out of the history.
    const auto isUndoable = ! undoManager.isPerformingUndoRedo();

    if (nameUndoStep && isUndoable)
        undoManager.beginNewTransaction ("disconnect " + link.source.getDisplayName() + " from " + name);

    // A copy, since the link dies half-way through the removal.
    const auto linkNode = link.node;
    linkNode.getParent().removeChild (linkNode, isUndoable ? &undoManager : nullptr);
}

std::vector<float> ModulatedParameter::getActiveModulationValues() const
{
    std::vector<float> values;

    // An active reader that has not read yet still holds noValue, so the parameter's own setting
    // stands in for it.
    for (const auto* reader : readers)
        if (const auto last = reader->getLastValue(); reader->isActive())
            values.push_back (last != Reader::noValue ? last : getRealValue());

    return values;
}

std::vector<bool> ModulatedParameter::getActiveModulationStates() const
{
    std::vector<bool> states;

    for (const auto reading : getActiveModulationValues())
        states.push_back (reading > 0.0f);

    return states;
}

void ModulatedParameter::addLink (ModulationSource& source, const juce::ValueTree& linkNode)
{
    auto& link = *links.emplace_back (std::make_unique<Link> (source, *this, linkNode));
    source.links.push_back (&link);
    attachInstances (link);

    readersNotifier.notify();
    source.sendChangeMessage();
    modulationListeners.call (&Listener::modulationsChanged);
}

void ModulatedParameter::dropLink (Link& link)
{
    // Instances hold a reference to the link, so they go first. The link must be one of this
    // parameter's own, as the search result is used unchecked.
    detachInstances (link);
    std::erase (link.source.links, &link);

    const auto place = std::find_if (links.begin(), links.end(), [&] (auto& owned) { return owned.get() == &link; });
    // Keeps the link alive until the function returns, since link.source and the listeners still
    // need it after the erase.
    const auto dropped = std::move (*place);
    links.erase (place);

    readersNotifier.notify();
    link.source.sendChangeMessage();
    modulationListeners.call (&Listener::modulationsChanged);
}

ModulatedParameter::Link* ModulatedParameter::findLink (const juce::ValueTree& linkNode) const
{
    for (const auto& link : links)
        if (link->node == linkNode)
            return link.get();

    return nullptr;
}

void ModulatedParameter::attachInstances (Link& link)
{
    for (auto* reader : readers)
        reader->attach (link);
}

void ModulatedParameter::detachInstances (Link& link)
{
    for (auto* reader : readers)
        reader->detach (link);
}
} // namespace kiv
