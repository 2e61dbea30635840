#pragma once

#include "core/module/AudioProcessor.h"
#include "patch/Dialogs.h"

namespace kiv::common
{
/** Saves and loads a processor's patch, and keeps the current file, the recent files and the recording folder.
    Nothing that would replace unsaved changes goes ahead until they are saved or given up. Message thread.
*/
struct FileManager : Nocopy, private Document::Listener
{
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void currentFileChanged (const juce::File&) {}
        virtual void recordingDirectoryChanged (const juce::String& /*path*/) {}
        virtual void recentFilesChanged() {}
        virtual void modifiedChanged (bool /*modified*/) {}
    };

    /** Called only when the step before it succeeded. May be empty. */
    using Continuation = std::function<void()>;

    /** The processor's document must exist already, and outlive this. */
    FileManager (AudioProcessor& processor, juce::PropertySet& settings);
    ~FileManager() override;

    /** Takes a copy of the processor's present state as what a new document starts from. */
    void keepInitialState();

    // These ask about unsaved changes first.
    void askToSaveBeforeClosing (Continuation close);
    void resetToInitialState();
    void askUserToLoadState();
    void loadStateFromFile (const juce::File& file);

    /** Loads the file that was current when the settings were last written, if it is still there. */
    void reopenLastFile();

    void askUserToSaveState (Continuation saved = {});

    /** Asks for a file when there is none, or when it belongs to the patch library. */
    void saveCurrentFile (Continuation saved = {});

    /** Tells the user when it fails. */
    bool saveStateToFile (const juce::File& file);

    bool isModified() const { return document.isModified(); }

    /** Empty when there is none. */
    juce::File getCurrentFile() const { return currentFile; }
    void setCurrentFile (const juce::File& file);
    void resetCurrentFile() { setCurrentFile ({}); }

    const juce::RecentlyOpenedFilesList& getRecentFiles() const noexcept { return recentFiles; }
    void clearRecentFiles();
    juce::PopupMenu makeRecentFilesMenu();

    juce::String getRecordingDirectory() const { return recordingDirectory; }
    void setRecordingDirectory (const juce::String& path);

    Dialogs& getDialogs() const noexcept { return *dialogs; }
    void setDialogs (std::unique_ptr<Dialogs> newDialogs) { dialogs = std::move (newDialogs); }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

private:
    void modifiedStateChanged (bool modified) override;

    void load (const juce::File& file);
    Error readPatch (const juce::File& file);
    void startNewDocument();
    void saveUnderChosenName (const juce::File& chosen, Continuation saved);
    void saveAndContinue (const juce::File& file, const Continuation& saved);
    void adoptFile (const juce::File& file);
    void storeRecentFiles();
    juce::File getChooserStart() const;

    AudioProcessor& processor;
    Document& document;
    juce::PropertySet& settings;

    juce::ValueTree initialState;
    juce::File currentFile, currentFolder;
    juce::RecentlyOpenedFilesList recentFiles;
    juce::String recordingDirectory;

    juce::ListenerList<Listener> listeners;
    std::unique_ptr<Dialogs> dialogs = makeDesktopDialogs();

    JUCE_DECLARE_WEAK_REFERENCEABLE (FileManager)
};
} // namespace kiv::common
