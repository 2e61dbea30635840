#include "engine/UnitSnapshotController.h"

#include "core/Identifiers.h"
#include "core/text/Parsing.h"

namespace kiv::common
{
namespace
{
bool isSlot (int index) noexcept { return juce::isPositiveAndBelow (index, UnitDocument::numSnapshots); }
} // namespace

UnitSnapshotController::UnitSnapshotController (UnitDocument& unitDocument)
    : document (unitDocument), snapshotParameter (document.getParameter<ModulatedFloatParameter> (unitIds::snapshot))
{
    document.addListener (this);
}

UnitSnapshotController::~UnitSnapshotController()
{
    documentWillLoad (document);
    document.removeListener (this);
}

void UnitSnapshotController::loadSnapshot (int index)
{
    if (! isSlot (index))
        return;

    beginStep ("load", index);
    document.recallPropertiesAsEdit (index);
    select (index);
}

void UnitSnapshotController::writeSnapshot (int index)
{
    if (! isSlot (index))
        return;

    beginStep ("write", index);
    document.storeSnapshot (index);
    select (index);
}

void UnitSnapshotController::clearSnapshot (int index)
{
    if (! isSlot (index))
        return;

    beginStep ("clear", index);

    if (snapshotParameter.getValue() > 0.0f)
        snapshotParameter.setRealValueAsGesture (0.0f);

    document.removeSnapshot (index);
    currentSnapshot = -1;
    notify();
}

void UnitSnapshotController::beginStep (const juce::String& action, int index)
{
    document.getUndoManager().beginNewTransaction (action + " Snapshot " + juce::String (index + 1));
}

void UnitSnapshotController::select (int index)
{
    rememberForUndo();

    const juce::SpinLock::ScopedLockType lock (selectionLock);
    requestedSnapshot = -1;
    selectedWhenLoaded = -1;
    snapshotParameter.setRealValueAsGesture (static_cast<float> (index + 1));
}

void UnitSnapshotController::rememberForUndo()
{
    const juce::ScopedValueSetter whileRemembering (rememberingAll, true);

    // Restoring a parameter clears the selection, so both an undo and a redo must come to the selection last.
    snapshotParameter.rememberForUndo();

    for (auto* parameter : document.getSnapshotParameters())
        if (! parameter->isLocked())
            parameter->rememberForUndo();

    snapshotParameter.rememberForUndo();
}

void UnitSnapshotController::followSelection (float reading, float controlRate) noexcept
{
    const auto index = static_cast<int> (reading) - 1;

    if (! isSlot (index) || index == requestedSnapshot)
        return;

    // The reading is stale when the parameter was set after this block's step.
    const juce::SpinLock::ScopedTryLockType lock (selectionLock);

    if (! lock.isLocked() || snapshotParameter.getSmoothedValue() != snapshotParameter.getValue()
        || requestedSnapshot.exchange (index) == index)
        return;

    currentSnapshot = index;
    document.recallParameters (index, 1.0f / std::max (1.0f, controlRate * document.getGlobals().morphTime));

    // A patch may have been given another audio file, say, after the snapshot that it was saved on.
    if (selectedWhenLoaded.exchange (-1) != index)
        document.recallPropertiesLater (index);

    notify();
}

void UnitSnapshotController::parameterValueSet()
{
    snapshotParameter.setValueSilently (0.0f);
    currentSnapshot = -1;
    notify();
}

void UnitSnapshotController::rampStarted()
{
    if (activeRamps++ == 0)
        notify();
}

void UnitSnapshotController::rampFinished()
{
    if (--activeRamps == 0)
        notify();
}

void UnitSnapshotController::editStarting()
{
    // The edit will clear the selection, so undoing it must bring the selection back.
    if (! rememberingAll && snapshotParameter.getValue() > 0.0f)
        snapshotParameter.rememberForUndo();
}

void UnitSnapshotController::documentWillLoad (Document&)
{
    setRampListeners (nullptr);
    selectionNode.removeListener (this);
}

void UnitSnapshotController::documentLoaded (Document&)
{
    activeRamps =
        static_cast<int> (std::ranges::count_if (document.getSnapshotParameters(), &FloatParameter::isRamping));
    setRampListeners (this);

    selectionNode = snapshotParameter.getNode().tree;
    selectionNode.addListener (this);
    selectedWhenLoaded = juce::roundToInt (snapshotParameter.getRealValue()) - 1;
    loaded = true;
}

void UnitSnapshotController::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute)
{
    // A node's own listeners hear of a change before the document, which then moves the parameter.
    if (node != selectionNode || attribute != attributes::value || ! document.getUndoManager().isPerformingUndoRedo())
        return;

    const auto stored = readNumber (node[attribute]).value_or (0.0);
    restoreSelection (juce::roundToInt (std::clamp<double> (stored, 0.0, UnitDocument::numSnapshots)));
}

void UnitSnapshotController::restoreSelection (int number)
{
    // The same undo step brings the values back, so the slot is shown as selected without being recalled.
    const juce::SpinLock::ScopedLockType lock (selectionLock);
    snapshotParameter.setValueSilently (snapshotParameter.convertTo0to1 (static_cast<float> (number)));
    requestedSnapshot = number - 1;
    currentSnapshot = number - 1;

    document.cancelPropertiesRecall();
    setRampListeners (this);
    notify();
}

void UnitSnapshotController::setRampListeners (FloatParameter::RampListener* listener)
{
    for (auto* parameter : document.getSnapshotParameters())
        parameter->setRampListener (listener);
}
} // namespace kiv::common
