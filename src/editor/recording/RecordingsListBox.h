#pragma once

#include "engine/RecordProcessor.h"

namespace kiv::common
{
/** The recorder's recordings, the newest first. The recorder must outlive it. Message thread only. */
struct RecordingsListBox final : private juce::ListBoxModel, juce::ListBox, private RecordProcessor::RecordListener
{
    RecordingsListBox (RecordProcessor& shownRecorder, std::function<void()> chooseFolder);
    ~RecordingsListBox() override;

private:
    int getNumRows() override { return recorder.getRecordings().size(); }
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}
    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;

    void recordingsChanged() override { updateContent(); }
    void askToTrash (const juce::String& file);

    RecordProcessor& recorder;
    juce::ScopedMessageBox question;
};
} // namespace kiv::common
