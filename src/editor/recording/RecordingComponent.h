#pragma once

#include "engine/RecordProcessor.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** A row of the list of recordings: it renames its file, reveals it, and lets it be dragged to other programs.
    Message thread only.
*/
struct RecordingComponent final : juce::Component, juce::SettableTooltipClient, private juce::Timer
{
    /** The function is given the file's path when the delete button is clicked. */
    RecordingComponent (RecordProcessor& owner, std::function<void (const juce::String&)> askToTrash);

    void show (const RecordProcessor::Recording& entry);

    void mouseEnter (const juce::MouseEvent&) override { updateDeleteButton(); }
    void mouseExit (const juce::MouseEvent&) override { updateDeleteButton(); }
    void mouseDown (const juce::MouseEvent&) override { isDraggedOut = false; }
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override { setDuration (recorder.getRecordedSeconds()); }

    void setDuration (float seconds);
    void showName();
    void updateDeleteButton();
    void rename();

    RecordProcessor& recorder;
    RecordProcessor::Recording recording;
    Button iconButton, warningButton, deleteButton;
    juce::Label nameLabel, durationLabel;
    bool isDraggedOut = false;
};
} // namespace kiv::common
