/*
 * Takes patches through saving, loading, resetting and reopening, with fake dialogs that give
 * scripted answers. The gain of the input stage marks which patch is loaded, so one number shows
 * whether an action went ahead. Files live in a temporary folder except for the library test,
 * which writes to the user's patches folder.
 */
#include "core/Folders.h"
#include "support/FakeDialogs.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kiv::test
{
using namespace common;

namespace
{
struct PatchFiles : testing::Test
{
    void edit (float gain) { Rig::set (rig.processor.inputStage, stageIds::gain, gain); }
    int getGain() { return juce::roundToInt (Rig::get (rig.processor.inputStage, stageIds::gain)); }

    static int getGainIn (const juce::File& file)
    {
        // Loads the file into a rig of its own, so looking into it does not disturb the patch, the
        // current file or the recent list under test.
        Rig reader;
        reader.processor.fileManager.loadStateFromFile (file);
        return juce::roundToInt (Rig::get (reader.processor.inputStage, stageIds::gain));
    }

    void saveWithGain (const juce::File& file, float gain)
    {
        edit (gain);
        ASSERT_TRUE (files.saveStateToFile (file));
    }

    // Declared before the rig, so the folder outlives the processor that works with its files.
    TemporaryFolder temporary;
    const juce::File first = temporary.getChildFile ("first.kivtools"),
                     second = temporary.getChildFile ("second.kivtools");
    Rig rig;
    FileManager& files = rig.processor.fileManager;
    FakeDialogs& user = FakeDialogs::installIn (files);
};
} // namespace

TEST_F (PatchFiles, ASavedPatchIsCurrentRecentAndReopenedByTheNextRun)
{
    saveWithGain (first, -3.0f);
    saveWithGain (second, -6.0f);
    EXPECT_FALSE (files.isModified());
    EXPECT_TRUE (second.loadFileAsString().contains (R"(<KIVTools version="1.0.3" minVersion="1.0.0">)"));

    // A second processor on the same settings stands for the next run: what it knows of the files
    // comes from what the first one stored.
    MainProcessor next (rig.settings);
    EXPECT_EQ (next.fileManager.getRecordingDirectory(), temporary.folder.getFullPathName());
    // The newest file comes first, so the patch saved before the last one is at index 1.
    EXPECT_EQ (next.fileManager.getRecentFiles().getFile (1), first);

    next.fileManager.reopenLastFile();
    EXPECT_EQ (next.fileManager.getCurrentFile(), second);
    EXPECT_FALSE (next.fileManager.isModified());
    EXPECT_NEAR (Rig::get (next.inputStage, stageIds::gain), -6.0f, 0.001f);

    second.deleteFile();
    next.fileManager.reopenLastFile();
    // With the last file gone, reopening leaves no current file.
    EXPECT_EQ (next.fileManager.getCurrentFile(), juce::File());
}

TEST_F (PatchFiles, UnsavedChangesAreKeptSavedOrDroppedAsTheUserSays)
{
    saveWithGain (first, -3.0f);
    edit (-9.0f);

    files.resetToInitialState();
    EXPECT_EQ (user.lastText, "Save to " + first.getFullPathName() + " before closing?");
    // The question was asked, but without an answer from the user the reset does not go ahead.
    EXPECT_EQ (getGain(), -9);

    // "No" drops the change: the file still holds -3, which replaces the edited -9.
    user.yes = false;
    files.loadStateFromFile (first);
    EXPECT_EQ (getGain(), -3);

    edit (-12.0f);
    user.yes = true;
    files.resetToInitialState();
    // "Yes" saves to the current file before the reset, so the file has -12 while the patch is
    // back at 0.
    EXPECT_EQ (getGainIn (first), -12);
    EXPECT_EQ (getGain(), 0);
    EXPECT_EQ (files.getCurrentFile(), juce::File());

    // The second new document shows that editing the first did not change what they start from.
    edit (-1.0f);
    user.yes = false;
    files.resetToInitialState();
    EXPECT_EQ (user.lastText, "Save unsaved patch before closing?");
    EXPECT_EQ (getGain(), 0);
}

TEST_F (PatchFiles, NothingGoesAheadAfterASaveThatFailedOrWasCancelled)
{
    auto closed = false;
    edit (-9.0f);
    user.yes = true;

    // No file has been chosen yet, so the save dialog counts as cancelled and the closing callback
    // must not run.
    files.askToSaveBeforeClosing ([&] { closed = true; });
    EXPECT_EQ (user.takeTitles(), "Unsaved changes, Save current patch");

    // The parent folder does not exist, so writing fails after a file has been chosen.
    user.choice = temporary.getChildFile ("missing/patch.kivtools");
    files.askToSaveBeforeClosing ([&] { closed = true; });
    EXPECT_EQ (user.takeTitles(), "Unsaved changes, Save current patch, Saving error");

    files.resetToInitialState();
    files.loadStateFromFile (first);

    EXPECT_FALSE (closed);
    EXPECT_EQ (getGain(), -9);
    EXPECT_TRUE (files.isModified());
    EXPECT_EQ (files.getCurrentFile(), juce::File());
}

TEST_F (PatchFiles, APatchThatFailsToLoadIsNeverSavedOver)
{
    // Each text fails at another point: the XML, the root tag, the required minimum version and an
    // unknown unit.
    for (const auto* text : { "not XML", "<Other/>", R"(<KIVTools minVersion="9"/>)",
                              "<KIVTools><units><KIVUnknown/></units></KIVTools>" })
    {
        SCOPED_TRACE (text);
        saveWithGain (first, -3.0f);
        second.replaceWithText (text);

        files.loadStateFromFile (second);
        // The gain was -3 before loading, so 0 shows that a failed load leaves a fresh patch and
        // not the previous one.
        EXPECT_EQ (getGain(), 0);
        EXPECT_EQ (rig.settings.getValue ("currentFile"), "");
        EXPECT_EQ (files.getRecentFiles().getNumFiles(), 1);

        // A failed load leaves no current file, so saving asks for a name and the unreadable file
        // keeps its text.
        files.saveCurrentFile();
        EXPECT_EQ (user.takeTitles(), "Loading error, Save current patch");
        EXPECT_EQ (second.loadFileAsString(), text);
    }
}

TEST_F (PatchFiles, ATypedNameGetsItsExtensionBeforeTheQuestionOfOverwriting)
{
    const auto file = temporary.getChildFile ("take 1.5.kivtools");
    saveWithGain (file, -3.0f);
    edit (-9.0f);
    // The ".5" looks like an extension, so the real one has to be added after it and not put in
    // its place. Only then does the name match the existing file and bring up the question.
    user.choice = temporary.getChildFile ("take 1.5");

    files.askUserToSaveState();
    EXPECT_EQ (user.takeTitles(), "Save current patch, overwrite");
    EXPECT_EQ (getGainIn (file), -3);

    user.overwrites = true;
    files.askUserToSaveState();
    EXPECT_EQ (getGainIn (file), -9);
    EXPECT_FALSE (user.choice->exists());
}

TEST_F (PatchFiles, TheLibraryIsNeitherSavedOverNorRecordedInto)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto preset = getUserPatchesDirectory().getChildFile ("preset.kivtools");
    preset.getParentDirectory().createDirectory();
    saveWithGain (preset, -3.0f);

    // A patch from the library is current, yet saving asks for a new file, and recordings go to
    // the home folder.
    files.saveCurrentFile();
    EXPECT_EQ (user.takeTitles(), "Save current patch");
    EXPECT_EQ (files.getRecordingDirectory(), home.getFullPathName());
    // This file lies outside the temporary folder, so the test has to remove it itself.
    preset.deleteFile();
}

TEST_F (PatchFiles, TheRecentMenuListsWhatExistsAndCanBeCleared)
{
    saveWithGain (first, -3.0f);
    saveWithGain (second, -6.0f);
    second.deleteFile();

    const auto menu = files.makeRecentFilesMenu();
    juce::StringArray texts;

    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        texts.add (items.getItem().text);
        // Runs the items in order: the first loads its patch, the separator has no action, and
        // "Clear" empties the list last.
        juce::NullCheckedInvocation::invoke (items.getItem().action);
    }

    EXPECT_EQ (texts, juce::StringArray (first.getFullPathName(), "", "Clear"));
    EXPECT_EQ (getGain(), -3);
    EXPECT_EQ (rig.settings.getValue ("recentFiles"), "");
}
} // namespace kiv::test
