#include "editor/recording/RecordingsListBox.h"

#include "editor/recording/RecordingComponent.h"
#include "editor/recording/RecordingsHeader.h"

namespace kiv::common
{
RecordingsListBox::RecordingsListBox (RecordProcessor& shownRecorder, std::function<void()> chooseFolder)
    : recorder (shownRecorder)
{
    setModel (this);
    setColour (backgroundColourId, juce::Colours::transparentBlack);
    setHeaderComponent (std::make_unique<RecordingsHeader> (recorder.getFileManager(), std::move (chooseFolder)));
    setRowHeight (30);
    setSize (340, 340);
    recorder.addRecordListener (this);
}

RecordingsListBox::~RecordingsListBox()
{
    recorder.removeRecordListener (this);

    // A row that has the focus asks the model about itself as it is destroyed.
    setModel (nullptr);
}

juce::Component* RecordingsListBox::refreshComponentForRow (int row, bool, juce::Component* existing)
{
    // Rows are reused, so that none is deleted by its own rename.
    std::unique_ptr<RecordingComponent> component (static_cast<RecordingComponent*> (existing));

    if (! juce::isPositiveAndBelow (row, getNumRows()))
        return nullptr;

    if (component == nullptr)
        component =
            std::make_unique<RecordingComponent> (recorder, [this] (const juce::String& file) { askToTrash (file); });

    component->show (recorder.getRecordings()[getNumRows() - 1 - row]);
    return component.release();
}

void RecordingsListBox::askToTrash (const juce::String& file)
{
    static constexpr auto title = "Remove Recording";

    // An alert window gives 0 for Cancel, Escape and closing, where a native box gives it for its first button.
    static constexpr auto confirmed = 1;

    const auto trashIfConfirmed = [&owner = recorder, file] (int result)
    {
        if (result == confirmed)
            if (const auto error = owner.trashRecording (file))
                owner.getFileManager().getDialogs().showWarning (title, *error);
    };

    question = juce::AlertWindow::showScopedAsync (
        juce::MessageBoxOptions::makeOptionsOkCancel (juce::MessageBoxIconType::InfoIcon, title,
                                                      "Do you want to move the recording to the trash?",
                                                      "Move to Trash", "Cancel", this),
        trashIfConfirmed);
}
} // namespace kiv::common
