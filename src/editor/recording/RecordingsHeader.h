#pragma once

#include "patch/FileManager.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** The title of the list of recordings, with the button that chooses or opens their folder. Message thread only. */
struct RecordingsHeader final : juce::TableHeaderComponent, private FileManager::Listener
{
    RecordingsHeader (FileManager& files, std::function<void()> chooseFolder);
    ~RecordingsHeader() override;

    void resized() override;

private:
    void showFolderMenu();
    void recordingDirectoryChanged (const juce::String& path) override;

    FileManager& fileManager;
    Button folderButton;
};
} // namespace kiv::common
