/*
 * Runs edits, undo and loads on the message thread while other threads render audio, send
 * controllers or act as the host. Monkey picks the edits at random, and the tests wait for audio
 * blocks so that the edits meet running audio. The last two tests call the processor from a host
 * thread, once with the message loop running and once with it blocked in join().
 */
#include "engine/MessageThreadLock.h"
#include "support/Pump.h"
#include "support/Rig.h"
#include "units/gain/Description.h"

#include <gtest/gtest.h>

#include <future>

namespace kiv::test
{
namespace
{
using namespace common;

/** Does what a user might, at random. */
struct Monkey
{
    void act()
    {
        auto& units = rig.processor.unitGraph.getModules();
        auto& sources = rig.processor.modulationGraph.getModules();

        // One addition per step is enough: it leaves at least one unit and one source, which the
        // picks below and in wire() need, since pick() cannot draw from an empty list.
        if (units.size() < 2)
            rig.addUnit (pick (getUnitRegistry())->identifier);

        if (sources.size() < 2)
            rig.addSource (pick (getModulationRegistry())->identifier);

        auto& unit = *pick (rig.processor.unitGraph.getUnits());
        auto& parameter = *pick (unit.getDocument().getParameters());
        const auto slot = random.nextInt (2);

        const std::vector<std::function<void()>> actions {
            [&] { units.moveModule (0, 1); },
            [&] { units.removeModule (0); },
            [&] { sources.moveModule (0, 1); },
            [&] { sources.removeModule (0); },
            [&] { unit.getSnapshotController().writeSnapshot (slot); },
            [&] { unit.getSnapshotController().loadSnapshot (slot); },
            [&] { unit.getSnapshotController().clearSnapshot (slot); },
            [&] { parameter.getNode().setMidiMapping ("1/cc:" + juce::String (slot)); },
            [&] { unit.getDocument().getParameter (unitIds::snapshot).getNode().setMidiMapping ("1/cc:2"); },
            [&] { wire (parameter); },
            [&] { Rig::set (rig.processor, { { mainIds::randomize, 1.0f }, { mainIds::randomize, 0.0f } }); },
            [&] { rig.undoManager.undo(), rig.undoManager.undo(); },
            [&] { rig.undoManager.undo(), rig.undoManager.redo(); },
            [&] { EXPECT_EQ (rig.processor.setState (rig.processor.getState().createCopy()), Error()); },
        };

        rig.undoManager.beginNewTransaction();
        pick (actions)();
    }

    void wire (FloatParameter& parameter)
    {
        if (auto* modulated = dynamic_cast<ModulatedParameter*> (&parameter))
            modulated->getConnections().connect (*pick (rig.processor.modulationGraph.getSources()), *modulated, true,
                                                 false);
    }

    template <typename Choices>
    typename Choices::value_type pick (const Choices& choices)
    {
        return choices[static_cast<size_t> (random.nextInt (static_cast<int> (choices.size())))];
    }

    Rig& rig;
    // The fixed seed repeats the same random numbers in each run; the timing of the threads still
    // varies.
    juce::Random random { 7 };
};

bool isReady (const std::future<void>& future)
{
    return future.wait_for (std::chrono::seconds (0)) == std::future_status::ready;
}

/** What a host does on a thread of its own. */
void prepareAndRestore (Rig& rig)
{
    rig.processor.prepareToPlay (96000.0, 128);
    // The unit is created after prepareToPlay, so the tests can check that a loaded unit takes on
    // the rate already set.
    EXPECT_EQ (rig.processor.setState (juce::ValueTree::fromXml ("<KIVTools><units><KIVGain/></units></KIVTools>")),
               Error());
}

TEST (EngineThreads, EditsUndoAndLoadsAreSafeAgainstAudioMidiAndOtherInstances)
{
    Rig rig, neighbour;
    neighbour.addUnit (gain::ids::type);

    // Declared after both rigs, the threads are destroyed before them.
    const Rig::AudioThread neighbourAudio (neighbour);
    const Rig::AudioThread audio (rig,
                                  [count = 0] (juce::MidiBuffer& midi) mutable
                                  {
                                      // Controllers 0 to 2 are the ones Monkey maps. The 130th
                                      // call sends controller 130 % 3 = 1 with the value 130 % 128
                                      // = 2.
                                      ++count;
                                      midi.addEvent (juce::MidiMessage::controllerEvent (1, count % 3, count % 128), 0);
                                  });
    Monkey monkey { rig };

    for (auto step = 0; step < 250; ++step)
    {
        monkey.act();

        if (step % 2 == 0)
            audio.waitForBlocks (2);

        // At steps 0, 50, 100, 150 and 200 a further instance is made and destroyed while the
        // others play.
        if (step % 50 == 0)
            Rig().addUnit (gain::ids::type);

        pumpPending();
    }
}

TEST (EngineThreads, UndoingARecallNeverLetsTheAudioThreadRecall)
{
    Rig rig;
    auto& unit = rig.addUnit (gain::ids::type, { { gain::ids::muffle, 0.25f } });
    auto& controller = unit.getSnapshotController();
    controller.writeSnapshot (0);
    rig.settle();
    Rig::set (unit, gain::ids::muffle, 0.75f);
    controller.writeSnapshot (1);
    rig.settle();
    // With no morph time a recall reaches its value at once, so 0.25 and 0.75 can be compared
    // exactly.
    Rig::set (rig.processor, mainIds::morphTime, 0.0f);

    const Rig::AudioThread audio (rig);

    for (auto round = 0; round < 100; ++round)
    {
        controller.loadSnapshot (0);
        audio.waitForBlocks (2);
        ASSERT_EQ (Rig::get (unit, gain::ids::muffle), 0.25f);

        // One undo must bring back the value 0.75 and the index 1 together; in the two blocks that
        // follow, the audio thread must not take the changed index for a recall.
        rig.undoManager.undo();
        audio.waitForBlocks (2);
        ASSERT_EQ (Rig::get (unit, gain::ids::muffle), 0.75f);
        ASSERT_EQ (controller.currentSnapshot, 1);
    }
}

TEST (EngineThreads, AHostThreadHoldsARunningMessageThreadStill)
{
    Rig rig;

    // std::launch::async is needed: a deferred task never reports ready, and isReady() would poll
    // in vain.
    auto host = std::async (std::launch::async,
                            [&]
                            {
                                const MessageThreadLock lock;
                                EXPECT_TRUE (juce::MessageManager::existsAndIsLockedByCurrentThread());
                                prepareAndRestore (rig);
                            });

    ASSERT_TRUE (pumpUntil ([&] { return isReady (host); }));
    EXPECT_EQ (rig.processor.unitGraph.getModule (0).getSettings().sampleRate, 96000.0f);
}

TEST (EngineThreads, AHostThreadGoesOnWhileTheMessageThreadWaitsForIt)
{
    Rig rig;
    std::thread ([&] { prepareAndRestore (rig); }).join();

    EXPECT_EQ (rig.processor.unitGraph.getModule (0).getSettings().sampleRate, 96000.0f);
    // Handles whatever the host thread has posted while the rig still exists.
    pumpPending();
}
} // namespace
} // namespace kiv::test
