/*
 * Connects the record button and the files button to the recorder. Clicks go to the recorder, and
 * its listener calls bring back the changes that set the badge, the record button's timer and
 * visibility, and the warning about lost audio. Whether a click starts or stops is decided from
 * the recorder's state at that moment.
 */
#include "editor/recording/RecordEditor.h"

#include "editor/CallOut.h"
#include "editor/WeakCalls.h"
#include "editor/recording/RecordingsListBox.h"

namespace kiv::common
{
RecordEditor::RecordEditor (RecordProcessor& shownRecorder)
    : juce::AudioProcessorEditor (shownRecorder), recorder (shownRecorder), recordButton (shownRecorder)
{
    // The braces pick the overload that takes alpha as a byte: 0x66 is 102 of 255, or 40 percent.
    // The float overload expects 0 to 1.
    setColour (juce::ResizableWindow::backgroundColourId,
               juce::Colour (RecordButton::idleColour).darker (0.8f).withAlpha (juce::uint8 { 0x66 }));
    addAndMakeVisible (recordButton);
    addAndMakeVisible (filesButton);

    recordButton.onClick = [this] { recorder.isRecording() ? recorder.stopRecording() : startRecording(); };
    filesButton.onClick = [this] { showRecordings(); };

    recorder.addRecordListener (this);
    // A listener hears of later changes only, so both calls fetch the present state. They also set
    // wasRecording, so that an editor opened during a recording still notices its end.
    recorderPrepared();
    recordingsChanged();
}

RecordEditor::~RecordEditor() { recorder.removeRecordListener (this); }

void RecordEditor::resized()
{
    auto area = getLocalBounds();
    area.removeFromTop (10);
    recordButton.setBounds (area.removeFromBottom (65));
    filesButton.setBounds (area);
}

void RecordEditor::startRecording()
{
    if (const auto error = recorder.startRecording())
        warn (*error);
}

void RecordEditor::showRecordings()
{
    // The list box receives this call and can make it after this function has returned, hence the
    // tie to the editor's lifetime.
    const auto chooseFolder = whileAlive (*this, [this] { showRecordingDirectoryChooser(); });

    recorder.markRecordingsSeen();
    showCallOut (std::make_shared<RecordingsListBox> (recorder, chooseFolder), filesButton);
}

void RecordEditor::showRecordingDirectoryChooser()
{
    auto& files = recorder.getFileManager();
    // It captures the file manager and not the editor. A cancelled chooser gives an empty file,
    // which is no directory, so the old folder stays.
    const auto adopt = [&files] (const juce::FileChooser& chooser)
    {
        if (const auto folder = chooser.getResult(); folder.isDirectory())
            files.setRecordingDirectory (folder.getFullPathName());
    };

    // The chooser must live until its asynchronous dialog is done, so a member holds it. Assigning
    // a new one destroys the one before.
    folderChooser = std::make_unique<juce::FileChooser> ("Select the directory to save recordings",
                                                         juce::File (files.getRecordingDirectory()));
    folderChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                                adopt);
}

void RecordEditor::warn (const juce::String& message)
{
    recorder.getFileManager().getDialogs().showWarning ("Recording error", message);
}

void RecordEditor::recordingsChanged()
{
    const auto& recordings = recorder.getRecordings();
    // A recording that is still running is not counted as new until it has ended.
    const auto isNew = [] (const auto& recording) { return recording.unseen && ! recording.inProgress; };

    filesButton.setUnseenCount (static_cast<int> (std::ranges::count_if (recordings, isNew)));
    recordButton.update();

    // The exchange stores the new state and yields the old one, so this is true just once, on the
    // change from recording to stopped. Later changes to the list do not repeat the warning.
    const auto hasStopped = std::exchange (wasRecording, recorder.isRecording()) && ! recorder.isRecording();

    if (hasStopped && recordings.getLast().incomplete)
        warn ("Part of the recording was lost because the disk was too slow or full.");
}

void RecordEditor::recorderPrepared() { recordButton.setVisible (recorder.getNumChannels() > 0); }
} // namespace kiv::common
