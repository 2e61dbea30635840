/*
 * Records through a complete processor into a temporary folder and compares the files and the list
 * of recordings with what was rendered. A take runs from startRecording over rendered blocks to
 * stopRecording, after which its entry and its WAV file are read back. Further tests let a start
 * fail, prepare again during a take, outrun the writer, and rename or trash finished files.
 */
#include "support/Rig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kiv::test
{
using namespace common;

namespace
{
struct RecorderThreads : testing::Test
{
    RecorderThreads() { rig.processor.fileManager.setRecordingDirectory (temporary.folder.getFullPathName()); }

    juce::File recordBlock()
    {
        EXPECT_EQ (recorder.startRecording(), Error());
        rig.renderBlocks (noise(), 1);
        recorder.stopRecording();
        return recorder.getRecordings().getLast().file;
    }

    // The reader takes over the stream, and the last argument has the stream deleted if no reader
    // can be made. The result is then null, so check it where the file itself is in doubt.
    static std::unique_ptr<juce::AudioFormatReader> open (const juce::File& file)
    {
        return std::unique_ptr<juce::AudioFormatReader> (
            juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    }

    // Declared before the rig so that it is destroyed after it: the folder outlasts the processor
    // that writes into it.
    TemporaryFolder temporary;
    Rig rig;
    RecordProcessor& recorder = rig.processor.recorder;
};
} // namespace

TEST_F (RecorderThreads, TheFileIsTheOutputSampleForSample)
{
    constexpr int length = 24000;
    // A gain other than the default makes the output differ from the plain input, so the
    // comparison below also shows that the recording is taken behind the output stage.
    Rig::set (rig.processor.outputStage, stageIds::gain, 6.0f);
    rig.settle();

    ASSERT_EQ (recorder.startRecording(), Error());
    const auto output = rig.render ({ generate (noise (1.0f, 1), length), generate (noise (1.0f, 2), length) });
    recorder.stopRecording();
    rig.settle();

    const auto recording = recorder.getRecordings().getLast();
    // 24000 samples at 48000 Hz last 0.5 seconds.
    EXPECT_EQ (recording.duration, 0.5f);
    EXPECT_FALSE (recording.inProgress || recording.incomplete);

    const auto reader = open (recording.file);
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->lengthInSamples, length);

    Audio stored (2, Samples (length));
    reader->read (std::array { stored[0].data(), stored[1].data() }.data(), 2, 0, length);
    // Exact equality leaves no room for a sample format that rounds, nor for a lost or shifted
    // block.
    EXPECT_TRUE (stored == output);
}

TEST_F (RecorderThreads, FilesAreNamedAfterThePatchAndTheTimeAndNeverOverwritten)
{
    // Months count from 0 in juce::Time, so this is 5 January, 9:07. The minutes are padded to two
    // digits, the hour is not.
    const juce::Time morning (2025, 0, 5, 9, 7);
    EXPECT_EQ (recorder.makeRecordingFileName (morning), "recording 5 Jan 2025 9.07.wav");

    rig.processor.fileManager.setCurrentFile (temporary.getChildFile ("Drones.kivtools"));
    EXPECT_EQ (recorder.makeRecordingFileName (morning), "Drones 5 Jan 2025 9.07.wav");

    // Of three takes, two fall into the same minute.
    const std::array takes { recordBlock(), recordBlock(), recordBlock() };
    EXPECT_EQ (temporary.folder.getNumberOfChildFiles (juce::File::findFiles), 3);
    // If no minute turns after the first take, the second gets the suffix; if one does, the third
    // shares its minute with the second and gets it.
    EXPECT_TRUE (takes[1].getFileName().endsWith ("_2.wav") || takes[2].getFileName().endsWith ("_2.wav"));
}

TEST_F (RecorderThreads, AFailedStartLeavesNothingBehind)
{
    // Three reasons for a refusal follow: a sample rate, a layout without outputs and a missing
    // folder. An Error reads as true when it holds a failure.
    rig.prepare (50000.0, 2, 2);
    EXPECT_TRUE (recorder.startRecording());

    rig.prepare (48000.0, 2, 0);
    EXPECT_TRUE (recorder.startRecording());

    rig.prepare (48000.0, 2, 2);
    rig.processor.fileManager.setRecordingDirectory (temporary.getChildFile ("gone").getFullPathName());
    EXPECT_EQ (recorder.startRecording(), Error ("The recording folder does not exist or is not writeable."));

    EXPECT_FALSE (recorder.isRecording());
    EXPECT_TRUE (recorder.getRecordings().isEmpty());
    // Directories count too, so the start must not have created "gone" either.
    EXPECT_EQ (temporary.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (RecorderThreads, OnlyAnotherRateOrChannelCountEndsARecording)
{
    ASSERT_EQ (recorder.startRecording(), Error());
    rig.render (noise(), 0.5);
    // The same rate and channel counts keep the take going.
    rig.prepare (48000.0, 2, 2, 512);
    EXPECT_TRUE (recorder.isRecording());

    rig.prepare (44100.3, 2, 2);
    EXPECT_FALSE (recorder.isRecording());
    EXPECT_EQ (recorder.getRecordings()[0].duration, 0.5f);

    ASSERT_EQ (recorder.startRecording(), Error());
    rig.prepare (44100.3, 2, 1);
    EXPECT_FALSE (recorder.isRecording());
    // The list holds both takes, oldest first. The file states the whole number 44100 for a rate
    // of 44100.3.
    EXPECT_EQ (open (recorder.getRecordings()[1].file)->sampleRate, 44100.0);
}

TEST_F (RecorderThreads, BlocksThatTheDiskCannotTakeAreReportedAndNotCounted)
{
    rig.prepare (8000.0, 1, 1);
    ASSERT_EQ (recorder.startRecording(), Error());

    // Blocks with nothing between them outrun the writer, which sleeps whenever it finds its queue empty.
    std::array<Block, 1> channels {};
    juce::MidiBuffer midi;

    // Ends at the first lost block, or after 50 million samples if the writer keeps up, so that
    // the test cannot run forever.
    while (! recorder.hasLostAudio() && recorder.getSamplesRecorded() < 50'000'000)
        recorder.process (IOBlocks::inPlace (channels), midi);

    recorder.stopRecording();
    EXPECT_TRUE (recorder.getRecordings()[0].incomplete);
    // The count must match the file, so a block that was turned away may not be in either.
    EXPECT_EQ (open (recorder.getRecordings()[0].file)->lengthInSamples, recorder.getSamplesRecorded());

    recordBlock();
    EXPECT_FALSE (recorder.getRecordings()[1].incomplete);
}

TEST_F (RecorderThreads, RenamingStaysInTheFolderAndReplacesNothing)
{
    const auto take = recordBlock().getFullPathName();
    temporary.getChildFile ("kept.wav").create();

    // The extension is added before the check, so "kept" collides with kept.wav.
    EXPECT_EQ (recorder.renameRecording (take, "kept"), Error ("File \"kept.wav\" already exists."));

    for (const auto* name : { "", "  ", "../up", "/root", "a\\b" })
        EXPECT_EQ (recorder.renameRecording (take, name), Error ("Couldn't change file name.")) << name;

    EXPECT_EQ (recorder.renameRecording (take, "~take one"), Error());
    // JUCE takes a path that starts with a tilde as one in the home directory. The "./" keeps the
    // name relative to the folder.
    EXPECT_EQ (recorder.getRecordings()[0].file, temporary.getChildFile ("./~take one.wav").getFullPathName());
    EXPECT_NE (open (recorder.getRecordings()[0].file), nullptr);
}

#if JUCE_LINUX
TEST_F (RecorderThreads, ATrashedRecordingCanBeRestoredAndOneThatCannotBeTrashedStays)
{
    const auto trash = juce::File ("~/.local/share/Trash");
    const auto take = temporary.getChildFile ("take 100%.wav");
    const auto recordTake = [&] { recorder.renameRecording (recordBlock().getFullPathName(), "take 100%"); };

    trash.deleteRecursively();
    // A plain file where the trash folder belongs makes trashing fail. The recording must then
    // stay both on disk and in the list.
    trash.replaceWithText ("in the way");
    recordTake();
    EXPECT_TRUE (recorder.trashRecording (take.getFullPathName()));
    EXPECT_TRUE (take.exists() && recorder.getRecordings().size() == 1);

    trash.deleteFile();
    EXPECT_FALSE (recorder.trashRecording (take.getFullPathName()));
    recordTake();
    EXPECT_FALSE (recorder.trashRecording (take.getFullPathName()));

    EXPECT_TRUE (recorder.getRecordings().isEmpty());
    EXPECT_EQ (trash.getChildFile ("files").getNumberOfChildFiles (juce::File::findFiles), 2);
    // The second file of the same name gets ".2" in the trash, while its info keeps the original
    // path, with the space written as %20 and the percent sign as %25.
    EXPECT_TRUE (
        trash.getChildFile ("info/take 100%.2.wav.trashinfo").loadFileAsString().contains ("/take%20100%25.wav\n"));
}
#endif
} // namespace kiv::test
