/*
 * Records the rig's output into a temporary folder and checks the files, the list of recordings
 * and the dialogs raised, which a fake collects. The record button starts and stops, while the
 * files button counts unseen recordings and opens the list. The recorder keeps its recordings
 * oldest first and the list shows them newest first, so a row and a file index run in opposite
 * directions. Rows can be looked up only once the list is open.
 */
#include "editor/recording/RecordEditor.h"

#include "editor/recording/RecordingComponent.h"
#include "editor/recording/RecordingsListBox.h"
#include "support/FakeDialogs.h"
#include "support/Gui.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"
#include "widgets/layout/Opaque.h"

#include <gtest/gtest.h>

namespace kiv::common
{
using namespace test;

namespace
{
struct RecordingPane : testing::Test
{
    RecordingPane()
    {
        rig.processor.fileManager.setRecordingDirectory (home.folder.getFullPathName());
        pane.setBounds (540, 395, 60, 105);
        editor.addAndMakeVisible (pane);
    }

    /** Returns what was played meanwhile. */
    Audio record (double seconds)
    {
        // The render lies wholly between the two clicks, so the file should hold exactly the audio
        // returned.
        click (recordButton);
        auto output = rig.render (noise (0.5f), seconds);
        click (recordButton);
        return output;
    }

    RecordingComponent& getRow (int row)
    {
        // The list returns null for a row that is not on screen, so the row has to be in view.
        return dynamic_cast<RecordingComponent&> (*find<RecordingsListBox> (editor).getComponentForRowNumber (row));
    }

    juce::Label& getName (int row) { return find<juce::Label> (getRow (row)); }
    juce::File getFile (int index) const { return recorder.getRecordings()[index].file; }

    static void enter (const juce::String& text)
    {
        // The name is selected as its box opens, so one backspace empties it. An empty text
        // therefore submits an empty name.
        pressKey (juce::KeyPress::backspaceKey);
        typeText (text);
        pressKey (juce::KeyPress::returnKey);
    }

    // Declared first, and so destroyed last: the folder outlasts the processor that records into
    // it.
    const TemporaryFolder home;
    Rig rig;
    RecordProcessor& recorder = rig.processor.recorder;
    FakeDialogs& user = FakeDialogs::installIn (rig.processor.fileManager);
    Opaque<juce::AudioProcessorEditor> editor { rig.processor };
    RecordEditor pane { recorder };
    RecordButton& recordButton = find<RecordButton> (pane);
    FilesButton& filesButton = find<FilesButton> (pane);
    Window window { editor, 600, 500 };
};
} // namespace

TEST_F (RecordingPane, TwoClicksRecordTheOutputAndTheBadgeCountsUntilTheListIsOpened)
{
    const auto output = record (1.0);
    // The reader takes ownership of the stream and deletes it, also if it cannot read it, hence
    // release().
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (getFile (0).createInputStream().release(), true));
    // One second at 48000 samples per second.
    ASSERT_EQ (reader->lengthInSamples, 48000);

    Audio read (2, Samples (48000));
    reader->read (std::array { read[0].data(), read[1].data() }.data(), 2, 0, 48000);
    EXPECT_EQ (read, output);

    record (0.1);
    // Starts a third recording and leaves it running. The badge counts the two finished ones.
    click (recordButton);
    EXPECT_EQ (recordButton.getTooltip(), "Stop recording");
    EXPECT_EQ (filesButton.getUnseenCount(), 2);

    // A second pane on the same recorder shows the same count, so the count cannot live in the
    // pane.
    RecordEditor reopened (recorder);
    EXPECT_EQ (find<FilesButton> (reopened).getUnseenCount(), 2);

    click (filesButton);
    EXPECT_EQ (filesButton.getUnseenCount(), 0);
    // With three recordings, row 0 is file 2, the one still running, and row 2 is file 0, the one
    // that lasted a second.
    EXPECT_EQ (getName (0).getText(), getFile (2).getFileNameWithoutExtension());
    EXPECT_EQ (getRow (2).getTooltip(), "*File*    _`" + getFile (0).getFullPathName() + "`_ (0:01)");
    EXPECT_EQ (user.takeTitles(), "");
}

TEST_F (RecordingPane, ARunningRowCountsAndCannotBeDeletedUntilTheRecorderStops)
{
    click (recordButton);
    click (filesButton);
    rig.render (silence(), 1.0);
    EXPECT_TRUE (pumpUntil ([&] { return getRow (0).getTooltip().endsWith ("(0:01)"); }));

    moveMouse (getRow (0));
    EXPECT_EQ (findShown (getRow (0), "Delete file"), nullptr);

    // Preparing for another sample rate ends the recording. The pointer has not moved off the row,
    // so the delete button has to appear without another mouse event.
    rig.prepare (44100.0, 2, 2);
    EXPECT_NE (findShown (getRow (0), "Delete file"), nullptr);

    moveMouse (editor);
    EXPECT_EQ (findShown (getRow (0), "Delete file"), nullptr);
}

TEST_F (RecordingPane, ARenameMovesTheFileOrSaysWhyNotAndShowsTheOldName)
{
    record (0.1);
    click (filesButton);
    click (getName (0));
    enter ("take one");
    EXPECT_EQ (getFile (0), home.getChildFile ("take one.wav"));
    EXPECT_TRUE (getFile (0).existsAsFile());

    // Stands in the way of the first name below.
    home.getChildFile ("other.wav").create();

    // An existing file gets a message of its own. A name that leads out of the folder and an empty
    // one share the general message. After each failure the label is back at "take one", so each
    // round starts alike.
    for (const auto& [name, message] : { std::pair { "other", "File \"other.wav\" already exists." },
                                         { "../out", "Couldn't change file name." },
                                         { "", "Couldn't change file name." } })
    {
        rightClick (getName (0));
        EXPECT_EQ (getMenuItems(), juce::StringArray ("Show File", "Rename"));
        ASSERT_TRUE (chooseMenuItem ("Rename"));
        enter (name);

        EXPECT_EQ (user.takeTitles(), "Renaming Failed");
        EXPECT_EQ (user.lastText, message);
        EXPECT_EQ (getName (0).getText(), "take one");
    }
}

TEST_F (RecordingPane, OnlyTheConfirmingButtonTrashes)
{
    record (0.1);
    record (0.1);
    click (filesButton);
    // Copies taken now, because the indices shift once a recording is gone. Row 0 is the newer
    // file.
    const auto older = getFile (0), newer = getFile (1);

    const auto ask = [&]
    {
        moveMouse (getRow (0));
        click (find (getRow (0), "Delete file"));
        ASSERT_TRUE (pumpUntil ([] { return findAlert() != nullptr; }));
    };

    ask();
    ASSERT_TRUE (pressAlertButton ("Cancel"));
    ask();
    // Closing the alert by its window has to count as cancelling.
    findAlert()->getPeer()->handleUserClosingWindow();
    ASSERT_TRUE (pumpUntil ([] { return findAlert() == nullptr; }));
    pumpPending();
    EXPECT_TRUE (newer.exists());

    ask();
    ASSERT_TRUE (pressAlertButton ("Move to Trash"));
    EXPECT_TRUE (older.exists() && ! newer.exists());
    EXPECT_EQ (findAll<RecordingComponent> (editor).size(), 1u);
    // Row 0 is looked up anew and now belongs to the older recording.
    EXPECT_EQ (getName (0).getText(), older.getFileNameWithoutExtension());
}

TEST_F (RecordingPane, TheFolderButtonNamesTheFolderOnceItChanges)
{
    click (filesButton);
    auto& folderButton = find<Button> (editor, "Choose recording folder");
    EXPECT_EQ (folderButton.getTooltip(), "Choose recording folder");

    const TemporaryFolder chosen;
    rig.processor.fileManager.setRecordingDirectory (chosen.folder.getFullPathName());
    // Read without pumping messages, so the tooltip has to change within the call that sets the
    // folder.
    EXPECT_EQ (folderButton.getTooltip(),
               "Choose recording folder (_`" + chosen.folder.getFullPathName() + "`_ ; right click to open)");
}

TEST_F (RecordingPane, AFailedStartAndLostAudioAreReportedOnce)
{
    // One channel, to match the single-channel block processed below.
    rig.prepare (8000.0, 1, 1);
    click (recordButton);

    // Blocks with nothing between them outrun the writer.
    std::array<Block, 1> channels {};
    juce::MidiBuffer midi;

    // Stops at the first loss. The limit of 50 million samples ends the loop even where the writer
    // keeps up.
    while (! recorder.hasLostAudio() && recorder.getSamplesRecorded() < 50'000'000)
        recorder.process (IOBlocks::inPlace (channels), midi);

    click (recordButton);
    recorder.markRecordingsSeen();
    // A single title, although the loss was noticed during the recording and the recording was
    // then stopped and marked as seen.
    EXPECT_EQ (user.takeTitles(), "Recording error");
    EXPECT_TRUE (user.lastText.contains ("lost"));

    // Without its folder the next start must fail, and with a message other than the one about
    // lost audio.
    home.folder.deleteRecursively();
    click (recordButton);
    EXPECT_EQ (user.lastText, "The recording folder does not exist or is not writeable.");

    click (filesButton);
    // The damaged recording is still listed with its warning, although its file went with the
    // folder.
    EXPECT_NE (findShown (getRow (0), "Part of this recording was lost"), nullptr);
}
} // namespace kiv::common
