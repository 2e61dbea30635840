/*
 * Keeps a set of parameters and a value tree in step, in both directions. Tree changes arrive
 * through the tree listener, which passes values and locks to the parameter that owns the node and
 * tells the bound value sources to read again. Values that move outside the tree raise flags,
 * which a notifier's callback turns into tree writes and then into messages to parameter
 * listeners. A load swaps the whole tree inside a quiet scope, so nodes are looked up by
 * identifier at each use instead of being kept by callers.
 */
#include "core/document/Document.h"

#include "core/Identifiers.h"
#include "core/document/DocumentValueSource.h"

namespace kiv
{
Document::Document (juce::AudioProcessor& owner, Globals& patchGlobals, const juce::Identifier& type,
                    ParameterLayout layout, Properties defaults)
    : processor (owner), state (type), globals (patchGlobals), defaultProperties (std::move (defaults))
{
    for (auto& parameter : layout.parameters)
    {
        parameter->document = this;
        parameters.push_back (parameter.get());
        parametersById.emplace (parameter->paramID, parameter.get());
        // Comes last because release() empties the pointer: from here on the processor owns the
        // parameter, and the document keeps only raw pointers.
        processor.addParameter (parameter.release());
    }

    // Nodes and defaults go in before the listener is attached, so building the initial state does
    // not mark the document as modified.
    adoptParameterNodes();
    addMissingProperties();
    state.addListener (this);
    globals.documents.add (this);

    valuesMovedListener.onChange = [this]
    {
        storeMovedValues();
        announceMovedValues();
    };
}

Document::~Document()
{
    // The tree may live on in the undo history.
    state.removeListener (this);
    // The last moves still reach the tree, but with the listener gone these writes no longer count
    // as a change of this document.
    storeMovedValues();
    globals.documents.removeFirstMatchingValue (this);

    for (auto* parameter : parameters)
        parameter->document = nullptr;
}

juce::ValueTree Document::getState()
{
    globals.storeMovedValues();
    return state;
}

Error Document::loadState (juce::ValueTree newState)
{
    if (auto refusal = validateState (newState))
        return refusal;

    const Globals::QuietScope quiet (globals);
    const juce::ScopedValueSetter loading (globals.loading, true);

    // Runs while the old tree is still in place, so listeners and releaseState() can still work
    // with the outgoing nodes.
    listeners.call (&Listener::documentWillLoad, *this);
    releaseState();

    state.removeListener (this);
    state = newState;
    adoptParameterNodes();
    addMissingProperties();
    state.addListener (this);

    // A failure here does not bring the old tree back: the new state stays, the load runs to its
    // end, and the text is returned on top.
    const auto error = adoptState();

    for (auto* source : valueSources)
        source->sendChangeMessage (false);

    setModified (false);
    listeners.call (&Listener::documentLoaded, *this);
    return error;
}

Error Document::validateState (const juce::ValueTree& newState) const
{
    if (newState.hasType (state.getType()))
        return {};

    return "expected \"" + state.getType().toString() + "\" but found \"" + newState.getType().toString() + "\"";
}

void Document::adoptParameterNodes()
{
    std::unordered_map<juce::String, juce::ValueTree> stored;

    // emplace() keeps the first entry for a key. Of two parameter nodes with the same id, the
    // first is adopted and the second stays in the tree unused.
    for (const auto& child : state)
        if (child.hasType (nodes::parameter))
            stored.emplace (child[attributes::id].toString(), child);

    for (auto* parameter : parameters)
    {
        // Yields an invalid tree if nothing was stored under this id, which the next check
        // replaces with a fresh node.
        auto& node = stored[parameter->paramID];

        if (! node.isValid())
        {
            node = juce::ValueTree (nodes::parameter, { { attributes::id, parameter->paramID } });
            state.appendChild (node, nullptr);
        }

        parameter->adoptNode (node);
    }
}

void Document::addMissingProperties()
{
    for (const auto& [id, defaultValue] : defaultProperties)
    {
        // A missing node is appended whole, a node without a value gets only the value, and a
        // stored value is left alone, even if it differs from the default.
        if (auto node = findNode (id); ! node.isValid())
            state.appendChild (
                { nodes::data, { { attributes::id, id.toString() }, { attributes::value, defaultValue } } }, nullptr);
        else if (! node.hasProperty (attributes::value))
            node.setProperty (attributes::value, defaultValue, nullptr);
    }
}

FloatParameter* Document::findParameter (const juce::String& id) const
{
    const auto found = parametersById.find (id);
    return found != parametersById.end() ? found->second : nullptr;
}

FloatParameter* Document::getParameterOfNode (const juce::ValueTree& node) const
{
    // Nodes deeper in the tree may carry the same ids as this document's own, so only direct
    // children of the root qualify.
    if (! node.hasType (nodes::parameter) || node.getParent() != state)
        return nullptr;

    auto* parameter = findParameter (node[attributes::id]);
    // Comparing the nodes themselves rules out a duplicate that has the right id but was not
    // adopted.
    return parameter != nullptr && parameter->node == node ? parameter : nullptr;
}

juce::ValueTree Document::findNode (const juce::Identifier& id) const
{
    if (id.isNull())
        return state;

    if (const auto* parameter = findParameter (id.toString()))
        return parameter->node;

    for (const auto& child : state)
        if (child.hasType (nodes::data) && child[attributes::id].toString() == id.toString())
            return child;

    return {};
}

juce::var Document::getProperty (const juce::Identifier& id) const
{
    // Asks the parameter and not its node, which lags behind until moved values are stored.
    if (const auto* parameter = findParameter (id.toString()))
        return parameter->getRealValue();

    return findNode (id)[attributes::value];
}

void Document::setProperty (const juce::Identifier& id, const juce::var& value)
{
    const Globals::QuietScope quiet (globals);
    // Tree listeners are called before this returns, so the quiet scope still holds when
    // noteChange() looks. Bound values are told as usual.
    findNode (id).setProperty (attributes::value, value, nullptr);
}

juce::Value Document::getPropertyAsValue (const juce::Identifier& id)
{
    return getAttributeAsValue (id, attributes::value, Write::edit);
}

juce::Value Document::getDividerPropertyAsValue (const juce::Identifier& id)
{
    return getAttributeAsValue (id, attributes::value, Write::editWithoutUndo);
}

juce::Value Document::getViewPropertyAsValue (const juce::Identifier& id)
{
    return getAttributeAsValue (id, attributes::value, Write::upkeep);
}

juce::Value Document::getAttributeAsValue (const juce::Identifier& id, const juce::Identifier& attribute, Write write)
{
    // Equal requests share one source. The write kind is part of the match, so an edit and an
    // upkeep binding of the same attribute stay apart.
    for (auto* source : valueSources)
        if (source->id == id && source->attribute == attribute && source->write == write)
            return juce::Value (source);

    return juce::Value (valueSources.add (new ValueSource (*this, id, attribute, write)));
}

void Document::setModified (bool isNowModified)
{
    // The flag changes before the call, and only a real transition is announced: setting it to
    // true twice notifies once.
    if (std::exchange (modified, isNowModified) != isNowModified)
        listeners.call (&Listener::modifiedStateChanged, isNowModified);
}

void Document::setControlRate (float blocksPerSecond) noexcept
{
    for (auto* parameter : parameters)
        parameter->setControlRate (blocksPerSecond);
}

void Document::stepParameters() noexcept
{
    // The plain load spares idle blocks the costlier exchange. The flag is cleared before the
    // parameters are stepped, so a wake that arrives meanwhile stays set and earns another block.
    if (! anyParameterAwake.load (std::memory_order_relaxed) || ! anyParameterAwake.exchange (false))
        return;

    noteMove();
    auto anyStillMoving = false;

    for (auto* parameter : parameters)
        anyStillMoving |= parameter->step();

    // Stores only true. Writing false when nothing moves would erase a wake that came in during
    // the loop.
    if (anyStillMoving)
        anyParameterAwake.store (true, std::memory_order_relaxed);
}

void Document::storeMovedValues()
{
    // Both this flag and each parameter's own are cleared before the work, so a value that moves
    // again meanwhile can raise them anew.
    if (! anyValueToStore.exchange (false))
        return;

    for (auto* parameter : parameters)
        if (parameter->needsStoring.exchange (false))
            parameter->storeValue();
}

void Document::announceMovedValues()
{
    // Uses a flag apart from the one for storing, since getState() may store a value early and its
    // listeners must still be told.
    for (auto* parameter : parameters)
        if (parameter->needsAnnouncing.exchange (false))
            parameter->sendValueChangedMessageToListeners (parameter->getValue());
}

void Document::noteChange()
{
    if (! globals.quiet)
        setModified (true);
}

void Document::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute)
{
    // Precedes the depth check, so an edit inside a nested document marks this one as modified
    // too.
    noteChange();

    if (node != state && node.getParent() != state)
        return;

    if (auto* parameter = getParameterOfNode (node))
    {
        if (attribute == attributes::value)
            parameter->applyStoredValue();
        else if (attribute == attributes::locked)
            parameter->applyStoredLock();
    }

    // The root goes by an empty id here, which matches the sources that were made with a null
    // identifier.
    const auto id = node == state ? juce::String() : node[attributes::id].toString();

    for (auto* source : valueSources)
        if (source->attribute == attribute && source->id.toString() == id)
            source->sendChangeMessage (false);
}

void Document::valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) { noteChange(); }

void Document::valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) { noteChange(); }

void Document::valueTreeChildOrderChanged (juce::ValueTree&, int, int) { noteChange(); }
} // namespace kiv
