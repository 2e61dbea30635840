/*
 * Runs long random sessions to find faults that single edits don't show. In one test two instances
 * share the message thread, each with its own audio thread, and take turns at edits, undo, reloads
 * and restarts, while controllers and automation arrive from the audio side. The other test plays
 * without such a thread, so that saved states can be compared exactly after undoing and redoing a
 * whole session. Both draw their choices from a seed.
 */
#include "patch/PatchFormat.h"
#include "support/AllocationGuard.h"
#include "support/Pump.h"
#include "support/RandomUser.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

// KIV_STRESS_SECONDS makes the run on two instances last that long, and KIV_STRESS_SEED picks another run.

namespace kiv::test
{
namespace
{
// The fallback applies only when the variable is unset; a text that isn't a number reads as 0.
int readSetting (const char* name, int fallback)
{
    return juce::SystemStats::getEnvironmentVariable (name, juce::String (fallback)).getIntValue();
}

std::string saveText (plugin::Processor& processor) { return saveState (processor).toString().toStdString(); }

/** An instance in a host that plays it all the time, with controllers and automation, and a restless user. */
struct PlayedInstance : PluginRig
{
    explicit PlayedInstance (int seed) : editor (std::in_place, processor), player (processor, seed)
    {
        processor.fileManager.setRecordingDirectory (recordings.folder.getFullPathName());
        startAudio();
    }

    void startAudio()
    {
        // Replaces any earlier thread and starts again at step 0. The callback holds a reference
        // to the bank, which lives in the base class and so outlasts the thread.
        audio.emplace (processor,
                       [&bank = processor.automationBank, step = 0] (juce::MidiBuffer& midi) mutable
                       {
                           ++step;
                           midi.addEvent (
                               juce::MidiMessage::controllerEvent (1, step % RandomUser::numControllers, step % 127),
                               0);

                           // A host moves the automation on its audio thread, and so may not allocate there either.
                           const AllocationGuard guard;
                           // Slots count from 1, and the value climbs from 0 to 1 in steps of
                           // 0.01: step 50 gives 0.5, and step 101 starts again at 0.
                           bank.getSlot (1 + step % common::Automations::numSlots)
                               ->setValueNotifyingHost (float (step % 101) / 100.0f);
                       });
    }

    void prepareAgain()
    {
        const auto rate = std::array { 22050.0, 44100.0, 48000.0 }[std::size_t (player.random.nextInt (3))];
        const auto numChannels = 1 + player.random.nextInt (3);

        // The thread must have ended before the layout and rate change, as no block may be
        // processed while the processor is being prepared.
        audio.reset();
        processor.setPlayConfigDetails (numChannels, numChannels, rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
        startAudio();
    }

    void saveLoadAndSaveAgain()
    {
        // Automation would go on changing values between the two saves, so they can match only
        // while audio is stopped.
        audio.reset();
        saved = saveState (processor);
        restoreState (processor, saved);
        EXPECT_EQ (saveText (processor), saved.toString().toStdString());
        startAudio();
    }

    void toggleRecording()
    {
        if (processor.recorder.isRecording())
            processor.recorder.stopRecording();
        else
            processor.recorder.startRecording();
    }

    // One step of the session, on the message thread. An action that stops the audio has to start
    // it again, because the wait at the end needs a running thread.
    void act()
    {
        const std::vector<std::function<void()>> rareActions {
            [this] { prepareAgain(); },
            [this] { saveLoadAndSaveAgain(); },
            [this] { restoreState (processor, saved); },
            [this] { restoreState (std::make_unique<PluginRig>()->processor, saved); },
            [this] { editor ? editor.reset() : void (editor.emplace (processor)); },
            [this] { editor ? editor->paint() : void(); },
            [this] { toggleRecording(); },
            [this] { processor.outputStage.getDocument().getParameters().front()->getNode().learnMidi(); },
            [this] { processor.midiControls.stopLearning(); },
        };

        // Of 100 numbers, 0 to 8 pick one rare action each, 9 to 24 undo, 25 to 32 redo, and the
        // other 67 make an ordinary edit.
        if (const auto choice = std::size_t (player.random.nextInt (100)); choice < rareActions.size())
            rareActions[choice]();
        else if (choice < 25)
            processor.getUndoManager().undo();
        else if (choice < 33)
            processor.getUndoManager().redo();
        else
            player.edit();

        // Lets the audio thread play with the change before the next step, so that steps don't
        // pile up between two blocks.
        audio->waitForBlocks();
        pumpPending();
    }

    const TemporaryFolder recordings;
    std::optional<OpenEditor> editor;
    RandomUser player;
    // Filled at construction, so a restore has a state to work with even before the first save.
    juce::MemoryBlock saved = saveState (processor);
    // Declared last and so destroyed first: the thread ends before the editor and the recordings
    // folder go.
    std::optional<Rig::AudioThread> audio;
};
} // namespace

TEST (StressThreads, RandomEditsMeetAudioControllersAutomationAndAnotherInstance)
{
    constexpr int fewestSteps = 800;
    const auto seed = readSetting ("KIV_STRESS_SEED", 1);
    const auto end = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (readSetting ("KIV_STRESS_SECONDS", 0));

    // Seed 1 gives the instances 2 and 3, and seed 2 gives 4 and 5, so no two runs share a
    // session.
    const std::array instances { std::make_unique<PlayedInstance> (2 * seed),
                                 std::make_unique<PlayedInstance> (2 * seed + 1) };
    auto step = 0;

    // Runs at least 800 steps, goes on until the set time has passed, and stops at the first
    // failure.
    for (; (step < fewestSteps || juce::Time::getCurrentTime() < end) && ! HasFailure(); ++step)
    {
        auto& instance = *instances[std::size_t (step % 2)];
        instance.act();
        EXPECT_EQ (instance.processor.getLoadingError(), Error());
    }

    std::cout << "Played " << step << " steps with seed " << seed << "\n";
}

TEST (Stress, UndoingEverythingGivesTheStartingPatchAndRedoingItTheLast)
{
    for (int seed = 0; seed < 3; ++seed)
    {
        PluginRig rig;
        auto& undoManager = rig.processor.getUndoManager();
        const auto play = [&] (int numBlocks)
        { playInBlocks (rig.processor, Samples (std::size_t (numBlocks * blockSize)), { blockSize }); };

        buildFullPatch (rig.processor);
        Rig::set (rig.processor, common::mainIds::morphTime, 0.01f);
        play (20);
        // Loads the patch from its own save, so the starting text already comes from a state that
        // has been through a load.
        restoreState (rig.processor, saveState (rig.processor));
        play (20);

        const auto first = saveText (rig.processor);
        RandomUser user (rig.processor, seed + readSetting ("KIV_STRESS_SEED", 1));
        user.wiresTriggers = false;

        for (int step = 0; step < 150; ++step)
        {
            user.edit();
            play (1 + user.random.nextInt (10));
            pumpPending();
        }

        play (20);
        const auto last = saveText (rig.processor);

        // Each undo is followed by a block, so the audio side meets the states in between too.
        while (undoManager.undo())
            play (1);

        play (20);
        EXPECT_EQ (saveText (rig.processor), first);

        // Works only if playing adds no undoable action of its own, as a new action would discard
        // what is left to redo.
        while (undoManager.redo())
            play (1);

        play (20);
        EXPECT_EQ (saveText (rig.processor), last);
    }
}
} // namespace kiv::test
