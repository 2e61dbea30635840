#pragma once

#include "patch/MidiControls.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** What a running learn has heard so far, with a warning when that control is taken. It may outlive the learner.
    Message thread only.
*/
struct MidiLearnCell final : juce::Component
{
    explicit MidiLearnCell (MidiControls::Learner& shownLearner);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void update();

    const juce::WeakReference<MidiControls::Learner> learner;
    juce::Label label;
    Button resetButton, inUseButton;
};
} // namespace kiv::common
