#pragma once

#include "core/document/ParameterListener.h"
#include "engine/UnitSnapshotController.h"
#include "widgets/controls/Button.h"
#include "widgets/modulation/ModulationBubble.h"
#include "widgets/modulation/ModulationsIndicator.h"

namespace kiv::common
{
/** The strip that loads, stores and clears a unit's snapshots, with the dice that randomises the unit.
    To wires and mappings the whole strip is the unit's "snapshot" parameter. Message thread only.
*/
struct UnitSnapshotArea final : juce::Component,
                                ModulatableControl,
                                private UnitDocument::Listener,
                                private MappableParameter::Listener,
                                private juce::Timer
{
    explicit UnitSnapshotArea (UnitSnapshotController&);
    ~UnitSnapshotArea() override;

    /** The title names the slot, for a menu that does not hang from one that does. */
    juce::PopupMenu makeMenuForSnapshot (int index, bool withTitle);

    MappableParameter* getMappableParameter() override { return &parameter; }
    juce::Point<int> getModulationAnchor() override { return getLocalBounds().getCentre(); }
    juce::Array<ModulatedParameter*> getModulatedParameters() override { return { &parameter }; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    struct ModButton;

    void snapshotsChanged() override;
    void snapshotStored (int index) override;
    void mappingChanged() override { repaint(); }
    void timerCallback() override;

    void selectionChanged (float number);
    void controllerChanged();
    void startBlinking();
    bool isMorphing() const noexcept { return controller.activeRamps != 0; }
    void showHiddenSlots();

    /** Empty for a slot that is hidden or does not exist. */
    juce::Rectangle<float> getSlotBounds (int index) const;
    void paintCurrentDot (juce::Graphics&, juce::Colour) const;
    void paintSelection (juce::Graphics&, juce::Colour) const;
    void paintMappingOutline (juce::Graphics&) const;

    UnitSnapshotController& controller;
    ModulatedParameter& parameter;
    std::optional<ModulationBubble> bubble;
    ModulationsIndicator modulationsIndicator;
    juce::OwnedArray<ModButton> slots;
    Button moreButton, diceButton;

    bool flashPhase = true;
    int flashCountdown = 0;
    int storedSlot = -1;

    /** Stays faintly outlined after the unit was edited. */
    int lastSelectedSlot = -1;

    AsyncParameterListener selectionListener;
    Notifier::GraphicalListener controllerListener { this, 10, { &controller } };
};
} // namespace kiv::common
