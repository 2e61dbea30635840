#include "editor/status/PatchBrowser.h"

#include "core/Folders.h"
#include "patch/PatchFormat.h"
#include "widgets/platform/Launcher.h"

namespace kiv::common
{
namespace
{
void revealUserLibrary()
{
    getUserPatchesDirectory().createDirectory();
    revealToUser (getUserPatchesDirectory());
}
} // namespace

PatchBrowser::PatchBrowser (FileManager& patchFiles)
    : FileBrowser (
          patchFilePattern, [&patchFiles] (const juce::File& file) { patchFiles.loadStateFromFile (file); },
          &patchFiles.getRecentFiles()),
      fileManager (patchFiles)
{
    fileManager.addListener (this);
    currentFileChanged (fileManager.getCurrentFile());
}

PatchBrowser::~PatchBrowser() { fileManager.removeListener (this); }

void PatchBrowser::populatePopupMenu (juce::PopupMenu& menu)
{
    FileBrowser::populatePopupMenu (menu);

    const MultiPath roots { getCommonPatchesDirectory(), getUserPatchesDirectory() };
    PatchLibraryManager::Entry library;

    for (const auto& root : roots)
        PatchLibraryManager::addFolder (root, library);

    menu.addColumnBreak();
    menu.addItem ("Patch library", revealUserLibrary);
    menu.addSeparator();

    if (library.children.empty())
        menu.addItem ("(empty)", false, false, {});
    else
        addPatchLibraryItems (menu, library, roots);
}

void PatchBrowser::addPatchLibraryItems (juce::PopupMenu& menu, const PatchLibraryManager::Entry& folder,
                                         const MultiPath& places)
{
    for (const auto& [name, entry] : folder.children)
    {
        if (entry.children.empty())
        {
            addFileItem (menu, entry.path);
            continue;
        }

        // The dot keeps a name that starts with a tilde from being taken for a home folder.
        const MultiPath below { places[0].getChildFile ("./" + name), places[1].getChildFile ("./" + name) };
        const auto current = fileManager.getCurrentFile();

        juce::PopupMenu submenu;
        addPatchLibraryItems (submenu, entry, below);
        menu.addSubMenu (name, std::move (submenu), true, nullptr,
                         current.isAChildOf (below[0]) || current.isAChildOf (below[1]));
    }
}

void PatchBrowser::currentFileChanged (const juce::File& file)
{
    setCurrentFile (file);
    modifiedChanged (fileManager.isModified());

    if (getTooltip().isEmpty())
        setTooltip ("Show patch browser");
}

void PatchBrowser::modifiedChanged (bool modified)
{
    label.setText (modified ? fileName + " *" : fileName, juce::dontSendNotification);
    label.setEnabled (modified);
}
} // namespace kiv::common
