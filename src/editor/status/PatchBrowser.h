#pragma once

#include "editor/status/PatchLibraryManager.h"
#include "patch/FileManager.h"
#include "widgets/files/FileBrowser.h"

namespace kiv::common
{
/** The current patch's name, starred while it has unsaved changes. Its menu adds the patch library to the recent
    patches and those of the same folder. Message thread only.
*/
struct PatchBrowser final : FileBrowser, private FileManager::Listener
{
    explicit PatchBrowser (FileManager& patchFiles);
    ~PatchBrowser() override;

private:
    /** The same place in the shared library and in the user's. */
    using MultiPath = std::array<juce::File, 2>;

    void populatePopupMenu (juce::PopupMenu&) override;
    void addPatchLibraryItems (juce::PopupMenu&, const PatchLibraryManager::Entry& folder, const MultiPath&);

    void currentFileChanged (const juce::File&) override;
    void modifiedChanged (bool modified) override;

    FileManager& fileManager;
};
} // namespace kiv::common
