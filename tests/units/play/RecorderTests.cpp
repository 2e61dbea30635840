/*
 * Records takes by switching a parameter and rendering input, then checks what is stored, played
 * back, undone and saved. The audio side begins and ends a take while blocks are rendered, and the
 * message thread shows it afterwards, so a test has to render after a switch and pump messages
 * before it looks at the shown source. The last test does both at once, with the audio on a thread
 * of its own.
 */
#include "PlayRig.h"

namespace kiv::play
{
namespace
{
struct PlayRecording : PlayRig
{
    void setRecording (bool records) { Rig::set (unit, ids::record, records ? 1.0f : 0.0f); }

    /** Returns once the listeners have been given the take. */
    void record (const Signal& signal, int numBlocks)
    {
        // Cleared first, so that the wait below cannot be satisfied by a source shown earlier.
        shown = nullptr;
        setRecording (true);
        rig.renderBlocks (signal, numBlocks);
        setRecording (false);
        rig.settle();
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_TRUE (pumpUntil ([this] { return shown != nullptr; }));
    }

    Recorder& recorder = processor.recorder;
};

using PlayRecordingThreads = PlayRecording;

TEST_F (PlayRecording, CrossfadesToTheInputAndPlaysTheTakeBack)
{
    loadConstant();
    setPlaying (true);
    rig.settle (0.01);

    setRecording (true);
    // The playing file fades out in a straight line over 960 samples, unlike the curve of a
    // voice's fade. The first sample is already two steps down, at 958 / 960.
    EXPECT_TRUE (follows (hearGains (960), [] (int n) { return std::max (1.0 - (n + 2) / 960.0, 0.0); }, 0.001));

    const auto ramp = makeRamp();
    EXPECT_EQ (rig.render ({ ramp, ramp })[0], ramp);
    setRecording (false);
    hearGains (1024);
    // The take begins after the crossfade: 960 + 8192 samples were rendered with recording on, and
    // only the ramp's 8192 are stored.
    ASSERT_EQ (recorder.getRecordedLength(), length);

    // The message thread's turn must not restart it.
    ASSERT_TRUE (pumpUntil ([this] { return getPath().isEmpty(); }));
    pumpPending();
    // Playback of the take began one block after the switch, so of the 1024 samples rendered since
    // then it has played 1024 - blockSize.
    EXPECT_TRUE (follows (hearPositions (length), [] (int n) { return (n + 1024 - blockSize) % (length - 4); }));
}

TEST_F (PlayRecording, UndoReturnsToTheFileAndRedoToTheTake)
{
    loadConstant();
    processor.document.setProperty (ids::visibleOffset, 0.05);
    record (constant (-level), 90);

    EXPECT_EQ (static_cast<double> (processor.document.getProperty (ids::visibleRange)), 0.1);
    EXPECT_EQ (static_cast<double> (processor.document.getProperty (ids::visibleOffset)), 0.0);
    EXPECT_EQ (ScopesProcessor::Reader (*shown->scopes).getView (1, 0).getEntry (4799).min, -level);
    EXPECT_EQ (rig.undoManager.getUndoDescription(), "record");

    rig.undoManager.undo();
    waitForLoad();
    EXPECT_EQ (processor.player.getLatestSource()->getNumSamples(), length);

    rig.undoManager.redo();
    waitForLoad();
    EXPECT_EQ (shown, recorder.getFinishedTake());
    setPlaying (true);
    EXPECT_NEAR (hearGains (256).back(), -1.0f, 0.001f);
}

TEST_F (PlayRecording, ATouchStoresNothingAndTheTransportEndsATake)
{
    rig.settle();
    setRecording (true);
    hearGains (512);
    setRecording (false);
    rig.settle();
    // The 512 samples are fewer than the 960 of the crossfade, so the take never began.
    EXPECT_EQ (recorder.getFinishedTake(), nullptr);

    setRecording (true);
    rig.settle();
    setPlaying (true);
    hearGains (64);
    EXPECT_EQ (Rig::get (unit, ids::record), 0.0f);
    EXPECT_NE (recorder.getFinishedTake(), nullptr);
}

TEST (PlayRecorder, KeepsExactlyAMinute)
{
    Rig rig (1001.0, 1);
    auto& unit = rig.addUnit (ids::type, { { ids::record, 1.0f } });
    // At 1001 Hz a minute is 60060 samples; 62 seconds offer 62062, and the surplus must be
    // dropped.
    rig.render (noise(), 62.0);
    EXPECT_EQ (Rig::getProcessor<Processor> (unit).recorder.getRecordedLength(), 60060);
}

TEST_F (PlayRecording, ASavedTakeBecomesTheSourceAndAFailedSaveLosesNothing)
{
    rig.settle();
    record (noise (level), 40);
    const auto take = shown;
    const auto number = recorder.getTakeNumber();

    EXPECT_NE (processor.saveTake (folder.getChildFile ("no/such/folder.wav"), number), Error());
    EXPECT_EQ (getPath(), "");

    const auto file = folder.getChildFile ("take.wav");
    ASSERT_EQ (processor.saveTake (file, number), Error());
    waitForLoad();
    ASSERT_NE (shown, take);
    ASSERT_EQ (shown->getNumSamples(), take->getNumSamples());
    EXPECT_TRUE (std::equal (take->samples.getReadPointer (1), take->samples.getReadPointer (1, take->getNumSamples()),
                             shown->samples.getReadPointer (1)));

    const auto size = file.getSize();
    record (noise (level), 20);
    // The number belongs to the take before the newest one, so the save must be refused and the
    // file left as it was. The new take is shorter, so writing it would change the size.
    EXPECT_NE (processor.saveTake (file, number), Error());
    EXPECT_EQ (file.getSize(), size);
}

TEST_F (PlayRecordingThreads, TakesAreDrawnAndSavedWhileNewOnesBegin)
{
    setPlaying (true);
    const Rig::AudioThread audio (rig);

    for (int take = 1; take <= 4; ++take)
    {
        setRecording (true);
        // The result is not checked: the call is there to overlap with the start of the next take.
        recorder.saveTake (folder.getChildFile ("take.wav"), take - 1);
        ASSERT_TRUE (pumpUntil ([&] { return recorder.getTakeNumber() == take; }));

        const auto shownBefore = numSourcesShown;
        setRecording (false);
        ASSERT_TRUE (pumpUntil ([&] { return numSourcesShown > shownBefore; }));
        EXPECT_EQ (shown->getNumSamples(), recorder.getRecordedLength());
    }
}
} // namespace
} // namespace kiv::play
