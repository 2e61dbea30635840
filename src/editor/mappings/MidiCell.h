#pragma once

#include "editor/mappings/MidiLearnCell.h"
#include "editor/mappings/TargetCell.h"

namespace kiv::common
{
/** A parameter's MIDI control and the choice of all the others; during the parameter's learn, the view of that. */
struct MidiCell final : TargetCell, private MidiControls::LearnListener
{
    MidiCell (MappableParameter& shownParameter, MidiControls& bank);
    ~MidiCell() override;

    void update() override;
    void resized() override;

private:
    void populateMenu (juce::PopupMenu&) override;
    void unassign (ParameterNode node) override { node.removeMidiMapping (true); }

    juce::PopupMenu makeChannelMenu (int channel) const;
    void addControlItem (juce::PopupMenu&, const juce::String& text, const MidiControl&) const;

    void learningStarted (MidiControls::Learner&) override;
    void learningFinished (MappableParameter&) override { showLearnView (nullptr); }
    void showLearnView (std::unique_ptr<MidiLearnCell> view);

    MidiControls& midiControls;
    std::unique_ptr<MidiLearnCell> learnView;
};
} // namespace kiv::common
