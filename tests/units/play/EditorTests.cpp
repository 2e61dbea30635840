/*
 * Drives the player's editor as a user would, with drops, clicks, keys and alert buttons, and
 * checks both what it shows and what the processor then holds. Loads, takes and alerts finish
 * through the message loop, so the tests pump messages until a state is reached before they look
 * at it. The fixture adds steps for recording and saving a take to the window that EditorRig
 * opens. Some tests close that editor and open others on the same document, to see what a new
 * editor picks up.
 */
#include "support/Environment.h"
#include "units/play/EditorRig.h"
#include "units/play/SampleRecordOverview.h"

namespace kiv::play
{
namespace
{
struct PlayEditor : EditorRig
{
    void beginTake()
    {
        click (button ("Record"));
        rig.render (sine (440.0), 0.5);
        // A failed assertion here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE (pumpUntil ([this] { return findShown<SampleRecordOverview> (*frame) != nullptr; }));
    }

    void endTake()
    {
        click (button ("Record"));
        rig.settle();
        ASSERT_TRUE (pumpUntil ([this] { return findShown<SampleOverviewContent> (*frame) != nullptr; }));
    }

    // The take number is read when saving is asked for, so a take begun while an alert is open can
    // be told from the one that was meant.
    void saveAs (const juce::File& file) { editor().fileActions.saveTake (file, processor.recorder.getTakeNumber()); }
    bool canSave() { return button ("Save recording to file").isEnabled(); }
    bool showsVisualization() { return find<CursorArea> (*frame).getVisualization() != nullptr; }

    static juce::String dismissAlert()
    {
        // Without an alert the result is empty, so that a comparison with the expected text fails
        // in the test itself.
        if (! pumpUntil ([] { return findAlert() != nullptr; }))
            return {};

        // The text is copied before the button is pressed, since that dismisses the alert.
        const auto text = findAlert()->getDescription();
        EXPECT_TRUE (pressAlertButton ("OK"));
        return text;
    }
};

TEST_F (PlayEditor, LoadsTheFirstAudioFileThatIsDropped)
{
    EXPECT_EQ (getMessage(), "Drag file or press record");
    EXPECT_FALSE (find<FileBrowser> (*frame).getTooltip().containsIgnoreCase ("nan"));

    const auto text = folder.getChildFile ("notes.txt").getFullPathName();
    const auto wanted = write ("a.wav", { Samples (88200), Samples (88200) }, 44100.0).getFullPathName();
    // The text file comes first and a second audio file last, so taking simply the first or the
    // last path would fail.
    const juce::StringArray paths { text, wanted, write ("b.wav", { makeRamp() }).getFullPathName() };

    EXPECT_FALSE (editor().isInterestedInFileDrag (juce::StringArray (text)));
    EXPECT_TRUE (editor().isInterestedInFileDrag (paths));

    // None of these files exist, so the answer has to come from the name alone.
    for (const auto* name : { "a.wave", "a.aifc", "a.oga" })
        EXPECT_TRUE (editor().isInterestedInFileDrag (juce::StringArray (folder.getChildFile (name).getFullPathName())))
            << name;

    editor().fileDragEnter (paths, 0, 0);
    editor().filesDropped (paths, 0, 0);
    waitForLoad();

    EXPECT_EQ (getPath(), wanted);
    EXPECT_EQ (findShown<RoundedOverlay> (editor()), nullptr);
    EXPECT_TRUE (find<FileBrowser> (*frame).getTooltip().endsWith ("|[2 ch, 44.1 kHz, 2 s]|"))
        << find<FileBrowser> (*frame).getTooltip();

    // A quarter of the 2 s file is 0.5 s, which the label shows in seconds.
    set ({ { ids::regionDuration, 0.25f } });
    pumpPending();
    EXPECT_TRUE (find<juce::Label> (*frame, "Region duration").getText().endsWith ("0.500"));
}

TEST_F (PlayEditor, ReportsACorruptFileAndRecoversWithTheNext)
{
    loadTone();
    const auto broken = folder.getChildFile ("broken.wav");
    ASSERT_TRUE (broken.replaceWithText ("RIFF and nothing else"));
    load (broken);

    // The rig listens to the processor too, so errors[0] is the message that the editor was given.
    EXPECT_EQ (dismissAlert(), "Error loading file. " + errors[0]);
    EXPECT_EQ (getMessage(), "Error loading broken.wav");
    EXPECT_FALSE (showsVisualization());

    loadTone();
    EXPECT_EQ (getMessage(), "");
    EXPECT_TRUE (showsVisualization());
}

TEST_F (PlayEditor, TellsOfARelocationOnceUnlessSilenced)
{
    const auto missing = folder.getChildFile ("gone/moved.wav").getFullPathName();
    const auto found = write ("moved.wav", { makeRamp() }).getFullPathName();
    processor.document.setProperty (ids::source, missing);

    const ChannelInfos channels (2);
    const auto patch = folder.getChildFile ("patch.kivtools");
    // The fixture's own editor is closed, so that alerts can only come from the editors opened
    // below.
    closeEditor();

    const auto expectNoAlert = [&] (Processor& player)
    {
        const Editor opened (player, channels);
        pumpPending();
        EXPECT_EQ (findAlert(), nullptr);
    };

    {
        // The patch path lies in the folder that holds moved.wav, while the stored path leads to a
        // folder that does not exist.
        Processor player (processor.settings, processor.document, patch);
        {
            const Editor opened (player, channels);
            EXPECT_EQ (dismissAlert(), "File relocated. File " + missing + " not found, but resolved to " + found);
        }
        // The same player is opened a second time, and the relocation has already been told.
        expectNoAlert (player);
    }

    // Puts the missing path back and takes a new player, so there is a relocation not yet told and
    // just the variable keeps it quiet.
    processor.document.setProperty (ids::source, missing);
    Processor player (processor.settings, processor.document, patch);

    setEnvironmentVariable ("KIV_SILENCE_RELOCATION_WARNINGS", "1");
    expectNoAlert (player);
    // The environment belongs to the whole process, so the variable is emptied again for the tests
    // that follow.
    setEnvironmentVariable ("KIV_SILENCE_RELOCATION_WARNINGS", {});
}

TEST_F (PlayEditor, KeepsTheOldSampleAndAwaitsTheNewWhenOpenedDuringALoad)
{
    loadTone();
    closeEditor();

    // A load ends only when messages are delivered, and none are from its start until the editor has been examined.
    processor.document.setProperty (ids::source, write ("next.wav", { makeRamp() }).getFullPathName());
    // Passing true notifies the listeners synchronously, so the load starts without any message
    // being delivered.
    processor.document.getPropertyAsValue (ids::source).getValueSource().sendChangeMessage (true);
    ASSERT_TRUE (processor.isLoading());

    frame.emplace (unit);
    EXPECT_EQ (content().numSamples, 96000);
    EXPECT_EQ (findAll<juce::ProgressBar> (*frame).size(), 1u);

    waitForLoad();
    EXPECT_EQ (content().numSamples, length);
    EXPECT_TRUE (findAll<juce::ProgressBar> (*frame).empty());
}

TEST_F (PlayEditor, FollowsATakeEvenWhenOpenedDuringIt)
{
    loadTone();
    beginTake();
    openEditor();

    EXPECT_NE (findShown<SampleRecordOverview> (*frame), nullptr);
    EXPECT_EQ (findShown<Joiner> (*frame), nullptr);
    EXPECT_FALSE (showsVisualization());

    auto& waveform = find<ScopeWaveformComponent> (*frame);
    rig.render (sine (440.0), 0.5);
    // Half a second was recorded in beginTake and another half here, so the new editor has to show
    // the part before it was opened as well.
    EXPECT_TRUE (pumpUntil ([&] { return waveform.getDuration() > 0.9f && waveform.getDuration() < 1.0f; }));

    endTake();
    EXPECT_EQ (content().numSamples, processor.recorder.getRecordedLength());
    EXPECT_NE (findShown<Joiner> (*frame), nullptr);
    EXPECT_TRUE (showsVisualization());
}

TEST_F (PlayEditor, SavesATakeWithoutLosingItOrAnotherFile)
{
    EXPECT_FALSE (canSave());
    beginTake();
    endTake();
    EXPECT_TRUE (canSave());

    const auto existing = folder.getChildFile ("take.wav");
    ASSERT_TRUE (existing.replaceWithText ("precious"));

    // A path below an ordinary file cannot be created, which makes the save fail. The take must
    // survive that and remain savable.
    saveAs (existing.getChildFile ("under a file.wav"));
    EXPECT_TRUE (dismissAlert().startsWith ("Error saving recording"));
    EXPECT_TRUE (canSave());

    // The name has no extension, yet the question about overwriting shows that it stands for the
    // existing take.wav.
    saveAs (folder.getChildFile ("take"));
    ASSERT_TRUE (pressAlertButton ("Cancel"));
    EXPECT_EQ (existing.loadFileAsString(), "precious");

    saveAs (folder.getChildFile ("take"));
    ASSERT_TRUE (pressAlertButton ("Overwrite"));
    // The load starts some time after the button is pressed. Waiting for the file to become
    // current first keeps waitForLoad from returning before it has begun.
    ASSERT_TRUE (pumpUntil ([&] { return processor.getCurrentFile() == existing; }));
    waitForLoad();

    EXPECT_EQ (content().numSamples, processor.recorder.getRecordedLength());
    EXPECT_FALSE (canSave());
}

TEST_F (PlayEditor, RefusesToSaveOnceAnotherTakeHasBegun)
{
    beginTake();
    endTake();

    const auto existing = folder.getChildFile ("take.wav");
    ASSERT_TRUE (existing.replaceWithText ("precious"));
    saveAs (existing);

    // The new take begins while the question is still open, so the answer comes too late for the
    // take it was about.
    set ({ { ids::record, 1.0f } });
    rig.settle();
    ASSERT_TRUE (pressAlertButton ("Overwrite"));

    EXPECT_TRUE (dismissAlert().contains ("a new one has started"));
    EXPECT_EQ (existing.loadFileAsString(), "precious");
}

TEST_F (PlayEditor, PlaysAndStops)
{
    loadConstant();
    click (button ("Play"));
    rig.settle();
    EXPECT_NEAR (hearGains (blockSize).back(), 1.0f, 0.01f);

    // Space with shift is left for others; plain space is taken and turns playback off.
    EXPECT_FALSE (editor().appKeyPressed ({ juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, ' ' }));
    EXPECT_TRUE (editor().appKeyPressed (juce::KeyPress (juce::KeyPress::spaceKey)));
    EXPECT_EQ (get (ids::globalPlay), 0.0f);

    set ({ { ids::play[0], 1.0f } });
    click (button ("Stop all playheads"));
    rig.settle();
    EXPECT_EQ (hearGains (blockSize).back(), 0.0f);
}

TEST_F (PlayEditor, QuantizesThePitchThatIsHeard)
{
    auto& quantize = find<QuantizeButton> (*frame);
    // At rate 0 no pitch is heard, so there is nothing to round and 3.4 stays.
    set ({ { ids::rate, 0.0f }, { ids::pitch[1], 3.4f } });
    click (quantize);
    EXPECT_NEAR (get (ids::pitch[1]), 3.4f, 0.001f);

    set ({ { ids::rate, -1.5f } });
    click (quantize);
    // A rate of -1.5 sounds 12 * log2 (1.5) = 7.02 semitones up, whatever its direction. Pitch 0
    // is heard as 7.02 and rounded to 7, hence -0.02; 3.4 is heard as 10.42 and rounded to 10,
    // hence 2.98.
    EXPECT_NEAR (get (ids::pitch[0]), -0.02f, 0.001f);
    EXPECT_NEAR (get (ids::pitch[1]), 2.98f, 0.001f);

    const auto& axis = find<GraduationComponent> (find<CursorArea> (*frame));
    // The axis is moved by the rate as well: 24 + 7.02.
    EXPECT_NEAR (axis.getRange().end, 31.02f, 0.001f);
}

TEST_F (PlayEditor, LeavesOutItsLesserPartsAsItGetsLower)
{
    loadTone();

    // The heights come in pairs around each limit: 200 and 201, 225 and 226, 300 and 301.
    for (const auto editorHeight : { 150, 200, 201, 225, 226, 300, 301 })
    {
        SCOPED_TRACE (editorHeight);
        frame->setSize (200, editorHeight);

        EXPECT_EQ (find<CursorArea> (*frame).getBounds().isEmpty(), editorHeight < 201);
        EXPECT_EQ (find<QuantizeButton> (*frame).getBounds().isEmpty(), editorHeight < 226);
        EXPECT_EQ (find<Slider> (*frame, "Mix").getBounds().isEmpty(), editorHeight < 301);
        EXPECT_EQ (find<juce::Label> (*frame, "Region duration").getWidth(), editorHeight < 301 ? 0 : 48);
    }
}
} // namespace
} // namespace kiv::play
