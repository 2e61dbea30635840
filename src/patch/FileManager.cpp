/*
 * Moves a patch between its file and the processor, and keeps the settings in step with what is
 * open. Opening, resetting and closing go through askToSaveBeforeClosing, which carries the rest
 * of the work as a continuation, because the answer comes back through a dialog callback. A load
 * runs through readPatch and a save through saveStateToFile; both end in adoptFile when they
 * succeed, which updates the current file, the recent files and the stored settings together.
 * Listeners are told from the setters, so the private steps need no notifications of their own.
 */
#include "patch/FileManager.h"

#include "core/Folders.h"
#include "core/SafeWrite.h"
#include "patch/PatchFormat.h"

namespace kiv::common
{
namespace
{
// These keys name values that outlive the program: renaming one loses what users have stored under
// it.
constexpr auto currentFileKey = "currentFile";
constexpr auto recentFilesKey = "recentFiles";
constexpr auto recordingDirectoryKey = "recordingDirectory";

// Far above any patch, and low enough that opening a film by mistake does not fill the memory.
constexpr juce::int64 largestPatchBytes = 64 << 20;

// JUCE asserts when a File is built from a relative path, so anything but an absolute path becomes
// the empty File, which callers treat as none.
juce::File toFile (const juce::String& storedPath)
{
    return juce::File::isAbsolutePath (storedPath) ? juce::File (storedPath) : juce::File();
}

// Each candidate is checked on disk, so a stored folder that has since been deleted or unmounted
// gives way to the special location, and that to the home folder.
juce::File firstExistingFolder (const juce::File& preferred, juce::File::SpecialLocationType otherwise)
{
    for (const auto& folder : { preferred, juce::File::getSpecialLocation (otherwise) })
        if (folder.isDirectory())
            return folder;

    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
}

juce::StringArray readRecentPaths (const juce::PropertySet& settings)
{
    auto paths = juce::StringArray::fromLines (settings.getValue (recentFilesKey));
    paths.strings.removeIf ([] (const auto& path) { return ! juce::File::isAbsolutePath (path); });
    return paths;
}
} // namespace

// The settings member is read while recordingDirectory is initialised, so it must stay declared
// before it. A fallback folder is not written back here: a stored folder that is only absent for
// now is kept for the next start.
FileManager::FileManager (AudioProcessor& owner, juce::PropertySet& settingsStore)
    : processor (owner),
      document (owner.getDocument()),
      settings (settingsStore),
      recordingDirectory (
          firstExistingFolder (toFile (settings.getValue (recordingDirectoryKey)), juce::File::userDesktopDirectory)
              .getFullPathName())
{
    const auto paths = readRecentPaths (settings);
    recentFiles.restoreFromString (paths.joinIntoString ("\n"));
    // The list runs from newest to oldest. With no recent files, paths[0] is an empty string,
    // currentFolder stays empty and getChooserStart falls back on the documents folder.
    currentFolder = toFile (paths[0]).getParentDirectory();
    document.addListener (this);
}

FileManager::~FileManager() { document.removeListener (this); }

// A ValueTree is a handle to shared data: without the copy, later edits would change the initial
// state too.
void FileManager::keepInitialState() { initialState = processor.getState().createCopy(); }

void FileManager::askToSaveBeforeClosing (Continuation close)
{
    // Without changes the continuation runs at once, before this call returns; otherwise it runs
    // from a dialog callback, or not at all if the save fails.
    if (! isModified())
        return juce::NullCheckedInvocation::invoke (close);

    const auto message = currentFile.existsAsFile() ? "Save to " + currentFile.getFullPathName() + " before closing?"
                                                    : juce::String ("Save unsaved patch before closing?");

    dialogs->askYesOrNo ("Unsaved changes", message,
                         [this, close] (bool save)
                         {
                             if (save)
                                 saveCurrentFile (close);
                             else
                                 juce::NullCheckedInvocation::invoke (close);
                         });
}

void FileManager::resetToInitialState()
{
    askToSaveBeforeClosing ([this] { startNewDocument(); });
}

void FileManager::startNewDocument()
{
    // The file is reset before the state is set, so that units being built do not look for their
    // files beside the old patch. keepInitialState must have run earlier, or there is only an
    // invalid tree to copy.
    resetCurrentFile();
    processor.setState (initialState.createCopy());
}

void FileManager::askUserToLoadState()
{
    dialogs->choosePatchToOpen ("Load a saved patch", getChooserStart(),
                                [this] (auto& file) { loadStateFromFile (file); });
}

void FileManager::loadStateFromFile (const juce::File& file)
{
    // The file is captured by value, since the caller's reference may be gone when the question is
    // answered.
    askToSaveBeforeClosing ([this, file] { load (file); });
}

void FileManager::reopenLastFile()
{
    if (const auto file = toFile (settings.getValue (currentFileKey)); file.existsAsFile())
        loadStateFromFile (file);
    else
        resetCurrentFile();
}

void FileManager::load (const juce::File& file)
{
    if (const auto error = readPatch (file))
    {
        // A failed load can leave some modules loaded and others not, so the document starts
        // afresh. The recent files stay as they were, because adoptFile is skipped.
        startNewDocument();
        dialogs->showWarning ("Loading error", *error);
        return;
    }

    adoptFile (file);
}

Error FileManager::readPatch (const juce::File& file)
{
    juce::MemoryBlock bytes;

    // The size is compared first: a file above 64 << 20 = 67108864 bytes is not read at all, and
    // decodePatch gets an empty block.
    if (file.getSize() <= largestPatchBytes && ! file.loadFileAsData (bytes))
        return "Could not read " + file.getFullPathName() + ".";

    const auto patch = decodePatch (bytes);

    if (! patch.isValid())
        return file.getFullPathName() + " is not a patch, or is damaged.";

    // Units look for their files beside the patch while they are being built.
    const juce::ScopedValueSetter whileLoading (currentFile, file);
    // On return, whileLoading puts the former currentFile back. Settings and listeners hear of the
    // new file only from adoptFile, after a successful load.
    return processor.setState (patch);
}

void FileManager::saveCurrentFile (Continuation saved)
{
    // A current file that has been deleted from disk also leads to the chooser. The copy from
    // getCurrentFile keeps the reference passed down from aliasing currentFile, which
    // setCurrentFile assigns.
    if (currentFile.existsAsFile() && ! isInPatchLibrary (currentFile))
        saveAndContinue (getCurrentFile(), saved);
    else
        askUserToSaveState (std::move (saved));
}

void FileManager::askUserToSaveState (Continuation saved)
{
    dialogs->choosePatchToSave ("Save current patch", getChooserStart(),
                                [this, saved] (auto& chosen) { saveUnderChosenName (chosen, saved); });
}

void FileManager::saveUnderChosenName (const juce::File& chosen, Continuation saved)
{
    // The extension is appended, not exchanged: "lead.v2" keeps its ".v2" and gets the patch
    // extension after it.
    const auto file = chosen.hasFileExtension (patchExtension)
                          ? chosen
                          : juce::File (chosen.getFullPathName() + "." + patchExtension);

    // This tests the completed name, which may exist even when the name that was chosen does not.
    if (file.exists())
        dialogs->askToOverwrite (file, [this, file, saved] { saveAndContinue (file, saved); });
    else
        saveAndContinue (file, saved);
}

void FileManager::saveAndContinue (const juce::File& file, const Continuation& saved)
{
    if (saveStateToFile (file))
        juce::NullCheckedInvocation::invoke (saved);
}

bool FileManager::saveStateToFile (const juce::File& file)
{
    const auto bytes = encodePatch (processor.getState());

    if (! writeFileSafely (file, [&] (auto& stream) { return stream.write (bytes.getData(), bytes.getSize()); }))
    {
        dialogs->showWarning ("Saving error", "Could not write to the specified file. Check write permissions.");
        return false;
    }

    adoptFile (file);
    // Reached only after the write succeeded: a failed one returns above, with the document still
    // modified and the current file unchanged.
    document.setModified (false);
    return true;
}

void FileManager::adoptFile (const juce::File& file)
{
    setCurrentFile (file);

    // Other instances add to the stored list too.
    recentFiles.restoreFromString (readRecentPaths (settings).joinIntoString ("\n"));
    // If another instance stored B, A while this one still listed A, opening C stores C, B, A. A
    // file already listed moves to the front and is not listed twice.
    recentFiles.addFile (file);
    storeRecentFiles();
}

void FileManager::setCurrentFile (const juce::File& file)
{
    currentFile = file;
    settings.setValue (currentFileKey, file.getFullPathName());
    listeners.call (&Listener::currentFileChanged, getCurrentFile());

    // Resetting keeps currentFolder and the recording folder, so the next chooser still opens
    // where the last patch was.
    if (currentFile == juce::File())
        return;

    currentFolder = currentFile.getParentDirectory();

    if (! isInPatchLibrary (currentFile))
        setRecordingDirectory (currentFolder.getFullPathName());
}

juce::File FileManager::getChooserStart() const
{
    return currentFile.existsAsFile() ? currentFile
                                      : firstExistingFolder (currentFolder, juce::File::userDocumentsDirectory);
}

void FileManager::clearRecentFiles()
{
    // The stored current file is left alone, so reopenLastFile still works after this.
    recentFiles.clear();
    storeRecentFiles();
}

void FileManager::storeRecentFiles()
{
    settings.setValue (recentFilesKey, recentFiles.toString());
    listeners.call (&Listener::recentFilesChanged);
}

juce::PopupMenu FileManager::makeRecentFilesMenu()
{
    // A menu can outlive this object, so each action looks at the weak reference at the moment its
    // item is chosen.
    const auto whileAlive = [self = juce::WeakReference (this)] (std::function<void()> action)
    {
        return [self, action]
        {
            if (self != nullptr)
                action();
        };
    };

    juce::PopupMenu menu;

    // Missing files are only left out of the menu. They stay in the list, and show again once
    // their drive is back.
    for (const auto& path : recentFiles.getAllFilenames())
        if (const juce::File file (path); file.exists())
            menu.addItem (path, true, file == currentFile, whileAlive ([this, file] { loadStateFromFile (file); }));

    menu.addSeparator();
    menu.addItem ("Clear", whileAlive ([this] { clearRecentFiles(); }));
    return menu;
}

void FileManager::setRecordingDirectory (const juce::String& path)
{
    recordingDirectory = path;
    settings.setValue (recordingDirectoryKey, path);
    listeners.call (&Listener::recordingDirectoryChanged, path);
}

void FileManager::modifiedStateChanged (bool modified) { listeners.call (&Listener::modifiedChanged, modified); }
} // namespace kiv::common
