#pragma once

#include "editor/recording/FilesButton.h"
#include "editor/recording/RecordButton.h"

namespace kiv::common
{
/** The pane that starts and stops recordings and opens their list. Its owner fills its area with its
    juce::ResizableWindow::backgroundColourId. Message thread only.
*/
struct RecordEditor final : juce::AudioProcessorEditor, private RecordProcessor::RecordListener
{
    explicit RecordEditor (RecordProcessor& shownRecorder);
    ~RecordEditor() override;

    void resized() override;

private:
    void startRecording();
    void showRecordings();
    void showRecordingDirectoryChooser();
    void warn (const juce::String& message);

    void recordingsChanged() override;
    void recorderPrepared() override;

    RecordProcessor& recorder;
    RecordButton recordButton;
    FilesButton filesButton;
    std::unique_ptr<juce::FileChooser> folderChooser;
    bool wasRecording = false;
};
} // namespace kiv::common
