#pragma once

#include "patch/FileManager.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** A title over rows of buttons that load the recent patches. Message thread only. */
struct RecentFilesSelector final : juce::Component, private FileManager::Listener
{
    explicit RecentFilesSelector (FileManager&);
    ~RecentFilesSelector() override;

    /** The height of the title and of as many whole rows as fit; 0 without recent files. */
    int getHeightWithin (int availableHeight) const;

    void resized() override;

    std::function<void()> onFilesChanged;

private:
    void recentFilesChanged() override;
    void addButton (const juce::File&);

    FileManager& fileManager;
    juce::Label title { "recent", "Recent patches" };
    juce::OwnedArray<Button> buttons;
};
} // namespace kiv::common
