#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "engine/UnitDocument.h"

namespace kiv::common
{
/** Selects, recalls and stores a unit's snapshots, and knows which of them the unit equals. Its notifier is raised
    when that changes, and when a morph starts or ends. Message thread unless noted.
*/
struct UnitSnapshotController final : Notifier,
                                      private FloatParameter::RampListener,
                                      private Document::Listener,
                                      private juce::ValueTree::Listener
{
    explicit UnitSnapshotController (UnitDocument& unitDocument);
    ~UnitSnapshotController() override;

    // Each is one undo step, the morph that follows included. Slots are counted from 0.
    void loadSnapshot (int index);
    void writeSnapshot (int index);
    void clearSnapshot (int index);

    /** Makes the open undo transaction bring back the selection and the value of every parameter that is not locked. */
    void rememberForUndo();

    /** Recalls a slot when the reading of the "snapshot" parameter newly selects it. Audio thread. */
    void followSelection (float reading, float controlRate) noexcept;

    /** Whether the document has been given a state. Any thread. */
    bool hasLoaded() const noexcept { return loaded; }

    UnitDocument& document;
    ModulatedFloatParameter& snapshotParameter;

    /** The slot that was recalled last; -1 makes the next block recall whichever is selected. */
    std::atomic<int> requestedSnapshot { -1 };

    /** The slot that the unit equals or is morphing to; -1 once a parameter was edited. */
    std::atomic<int> currentSnapshot { -1 };

    /** Above 0 during a morph or a randomisation. */
    std::atomic<int> activeRamps { 0 };

private:
    void parameterValueSet() override;
    void rampStarted() override;
    void rampFinished() override;
    void editStarting() override;

    void documentWillLoad (Document&) override;
    void documentLoaded (Document&) override;
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& attribute) override;

    void beginStep (const juce::String& action, int index);
    void select (int index);
    void restoreSelection (int number);
    void setRampListeners (FloatParameter::RampListener* listener);

    /** Keeps the audio thread, which only tries it, from seeing half a change of the selection. */
    juce::SpinLock selectionLock;
    juce::ValueTree selectionNode;
    bool rememberingAll = false;
    std::atomic<int> selectedWhenLoaded { -1 };
    std::atomic<bool> loaded { false };
};
} // namespace kiv::common
