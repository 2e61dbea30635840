/*
 * Keeps a parameter's live value and its node in the document in step. Edits are remembered for
 * undo, moved and stored at once; other moves, which may come from an audio thread, just raise
 * flags so that the value is stored later. In the other direction, adoptNode and applyStoredValue
 * bring the node's value back into the parameter. ValueSwap undoes an edit by exchanging the
 * node's value with the one it holds.
 */
#include "core/parameters/MappableParameter.h"

#include "core/Identifiers.h"
#include "core/document/Document.h"
#include "core/document/StoredValue.h"
#include "core/text/Parsing.h"

namespace kiv
{
namespace
{
/** Undoes whatever becomes of a value after this point: the value to redo is only taken at the moment of undoing. */
struct ValueSwap final : juce::UndoableAction
{
    ValueSwap (Globals& patchGlobals, juce::ValueTree parameterNode, juce::var rememberedValue, bool isInHistory)
        : globals (patchGlobals), node (parameterNode), otherValue (rememberedValue), recorded (isInHistory)
    {
    }

    // The edit itself makes the first change, so the first perform just records; later ones are
    // redos and swap.
    bool perform() override { return ! std::exchange (recorded, true) || swap(); }
    bool undo() override { return swap(); }

    // Keeps this action's older value: steps from 0.2 to 0.5 and on to 0.7 undo straight to 0.2.
    // The merged action counts as recorded, so its next perform is a redo.
    UndoableAction* createCoalescedAction (UndoableAction* nextAction) override
    {
        const auto* next = dynamic_cast<ValueSwap*> (nextAction);
        return next != nullptr && next->node == node ? new ValueSwap (globals, node, otherValue, true) : nullptr;
    }

private:
    bool swap()
    {
        // Moves not yet stored must reach the node first, or the value kept for redo would be out
        // of date.
        globals.storeMovedValues();
        const auto restored = std::exchange (otherValue, node[attributes::value]);

        // An equal value is announced all the same, since a ramp away from it may have been started.
        if (restored.equalsWithSameType (otherValue))
            node.sendPropertyChangeMessage (attributes::value);
        else
            node.setProperty (attributes::value, restored, nullptr);

        return true;
    }

    Globals& globals;
    juce::ValueTree node;
    juce::var otherValue;
    bool recorded;
};
} // namespace

MappableParameter::MappableParameter (const juce::Identifier& id, const juce::String& parameterName,
                                      juce::NormalisableRange<float> realRange, float defaultReal, float smoothingTime)
    : SmoothedParameter (id, parameterName, std::move (realRange), defaultReal, smoothingTime)
{
    addListener (&gestureWatcher);
}

MappableParameter::~MappableParameter() { removeListener (&gestureWatcher); }

void MappableParameter::setValue (float newValue)
{
    // Without a document there is nothing to store or undo.
    if (document == nullptr)
        return moveTo (newValue);

    if (! isBeingEdited())
    {
        moveTo (newValue);
        // The parameter's flag goes up before the document's, so that whoever sees the document's
        // flag finds the parameter marked.
        needsStoring = true;
        document->anyValueToStore = true;
        document->valuesMoved.notify();
        return;
    }

    // A value that changes nothing must not leave an undo step behind.
    if (! std::isfinite (newValue) || std::clamp (newValue, 0.0f, 1.0f) == getValue())
        return moveTo (newValue);

    // Must come before the move, because it may store the live value as the one to return to.
    rememberForUndo();
    moveTo (newValue);
    storeValue();
}

// With no gesture open, gestureThread holds an empty id that matches no running thread, so a
// host's calls do not count as edits.
bool MappableParameter::isBeingEdited() const
{
    // A host calls from its audio thread, where even asking for the message thread takes a lock.
    return document->exposedToHost ? gestureThread.load() == std::this_thread::get_id()
                                   : juce::MessageManager::existsAndIsLockedByCurrentThread();
}

void MappableParameter::rememberForUndo()
{
    auto& undoManager = document->getUndoManager();

    // Undoing and loading set values too, and must not add to the history.
    if (undoManager.isPerformingUndoRedo() || document->globals.isLoading())
        return;

    // One memory serves a whole gesture, unless a new transaction has begun meanwhile and is still
    // empty.
    if (rememberedInGesture && undoManager.getNumActionsInCurrentTransaction() > 0)
        return;

    // Brings the node up to date with earlier unstored moves, so that undo returns to the value
    // just before the edit.
    if (needsStoring.exchange (false))
        storeValue();

    getRampListener().editStarting();
    rememberedInGesture = openGestures > 0;
    undoManager.perform (new ValueSwap (document->globals, node, node[attributes::value], false));
}

void MappableParameter::GestureWatcher::parameterGestureChanged (int, bool starting)
{
    // Gestures may overlap, so they are counted; the floor of 0 absorbs an end without a start.
    parameter.openGestures = std::max (0, parameter.openGestures + (starting ? 1 : -1));
    parameter.gestureThread = parameter.openGestures > 0 ? std::this_thread::get_id() : std::thread::id();
    parameter.rememberedInGesture = false;
}

void MappableParameter::woke() noexcept
{
    if (document != nullptr)
    {
        document->anyParameterAwake = true;
        document->noteMove();
    }
}

void MappableParameter::movedSilently() noexcept
{
    if (document == nullptr)
        return;

    // The release order lets a thread that acquires the document's flag also see the two flags set
    // before it.
    needsStoring.store (true, std::memory_order_release);
    needsAnnouncing.store (true, std::memory_order_release);
    document->anyValueToStore.store (true, std::memory_order_release);
    document->valuesMoved.notify();
}

void MappableParameter::adoptNode (const juce::ValueTree& newNode)
{
    node = newNode;
    applyStoredValue();
    // Jumps, so that a loaded value is not glided to from the one before it.
    requestJump (getValue());
    applyStoredLock();

    // A value that was sound stays as it was written, so that loading and saving never makes it drift.
    const auto& limits = getNormalisableRange();
    const auto stored = readNumber (node[attributes::value]);

    // A missing, unreadable or out-of-range value was replaced by the default or the nearest
    // limit, and the node must now say so.
    if (! stored || *stored < limits.start - storedValueTolerance || *stored > limits.end + storedValueTolerance)
        storeValue();
}

void MappableParameter::applyStoredValue()
{
    // A write by storeValue can lead back here; acting on it would stop a running elastic glide.
    if (storing)
        return;

    const auto& limits = getNormalisableRange();
    const auto stored = readNumber (node[attributes::value]).value_or (getDefaultRealValue());
    const auto real = static_cast<float> (std::clamp<double> (stored, limits.start, limits.end));

    stopElastic();
    // The node's value now rules, so a pending store is dropped, and the next edit in an open
    // gesture is remembered anew.
    needsStoring = false;
    rememberedInGesture = false;
    moveTo (convertTo0to1 (real));
    sendValueChangedMessageToListeners (getValue());
}

void MappableParameter::applyStoredLock()
{
    // The exchange tells listeners of real changes only, not of a lock written again with the same
    // state.
    if (const bool isNowLocked = node[attributes::locked]; locked.exchange (isNowLocked) != isNowLocked)
        tellMappingChanged();
}

void MappableParameter::storeValue()
{
    const juce::ScopedValueSetter whileStoring (storing, true);
    const auto real = getRealValue();

    // Compares in the stored form, so that rounding alone does not cause a write and its
    // notifications.
    if (const auto stored = readNumber (node[attributes::value]); ! stored || *stored != double (toStoredValue (real)))
        node.setProperty (attributes::value, toStoredValue (real), nullptr);
}

juce::String MappableParameter::getQualifiedName() const
{
    // A parameter called Gain whose owner is Delay 2 gives "Gain (Delay 2)"; without an owner it
    // stays "Gain".
    const auto owner = document != nullptr ? document->getOwnerName() : juce::String();
    return owner.isEmpty() ? name : name + " (" + owner + ")";
}

juce::Value MappableParameter::getLockValue() const
{
    return document->getAttributeAsValue (getIdentifier(), attributes::locked, Document::Write::edit);
}

void MappableParameter::setMidiLearner (AssignmentLearner* learner)
{
    midiLearner = learner;
    tellMappingChanged();
}

void MappableParameter::addListener (Listener* listener)
{
    mappingListeners.add (listener);
    // Called once on joining, so that a new listener picks up the present state without asking for
    // it.
    listener->mappingChanged();
}

void MappableParameter::removeListener (Listener* listener) { mappingListeners.remove (listener); }

void MappableParameter::tellMappingChanged() { mappingListeners.call (&Listener::mappingChanged); }
} // namespace kiv
