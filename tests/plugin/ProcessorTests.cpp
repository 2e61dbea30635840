#include "core/Folders.h"
#include "support/Environment.h"
#include "support/PluginRig.h"
#include "support/Pump.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace kiv::test
{
using namespace common;

namespace
{
struct Plugin : testing::Test, PluginRig, plugin::Processor::LoadingErrorListener
{
    Plugin() { processor.addLoadingErrorListener (this); }
    ~Plugin() override { setEnvironmentVariable ("KIV_LOAD_PATCH_ON_STARTUP", {}); }

    void loadingError (const juce::String& message) override { shownError = message; }

    juce::String shownError;
};

void addControllerStream (juce::MidiBuffer& midi)
{
    thread_local int step = 0;
    ++step;

    for (int number = 0; number < 8; ++number)
        midi.addEvent (juce::MidiMessage::controllerEvent (1, number, (step + number) % 128), 0);
}

/** One edit of the kinds that a user makes, chosen at random. */
void editAtRandom (plugin::Processor& processor, juce::Random& random, juce::MemoryBlock& saved)
{
    const auto pick = [&] (const auto& list) { return list[std::size_t (random.nextInt (int (list.size())))]; };
    const auto isUnit = random.nextBool();
    auto& graph = isUnit ? static_cast<ModuleGraphProcessor&> (processor.unitGraph) : processor.modulationGraph;
    auto& modules = graph.getModules();

    if (modules.size() < 2)
    {
        const auto type = isUnit ? pick (std::array { "KIVGain", "KIVComb" })
                                 : pick (graph.registry)->identifier.getCharPointer().getAddress();
        return modules.insertModule (0, type, isUnit ? std::nullopt : std::optional (random.nextInt (1'000'000)));
    }

    const auto index = random.nextInt (modules.size());
    auto& parameter = *pick (graph.getModule (index).getDocument().getParameters());

    const std::vector<std::function<void()>> edits {
        [&] { modules.removeModule (index); },
        [&] { modules.moveModule (index, random.nextInt (modules.size())); },
        [&] { parameter.getNode().setMidiMapping ("1/cc:" + juce::String (random.nextInt (8))); },
        [&] { parameter.getNode().setMidiMapping ("1/cc:" + juce::String (random.nextInt (8))); },
        [&] { parameter.getNode().requestAutomation(); },
        [&] { parameter.getNode().learnMidi(); },
        [&] { processor.midiControls.stopLearning(); },
        [&] { processor.getUndoManager().undo(); },
        [&] { processor.getUndoManager().redo(); },
        [&] { saved = saveState (processor); },
        [&] { restoreState (processor, saved); },
        [&]
        {
            processor.recorder.isRecording() ? processor.recorder.stopRecording()
                                             : void (processor.recorder.startRecording());
        },
        [&]
        {
            auto* modulated = dynamic_cast<ModulatedParameter*> (&parameter);

            if (const auto sources = processor.modulationGraph.getSources(); modulated != nullptr && ! sources.empty())
                dynamic_cast<ModulatedDocument&> (parameter.getDocument())
                    .connections.connect (*pick (sources), *modulated, true, false);
        }
    };

    processor.getUndoManager().beginNewTransaction();
    pick (edits)();
}
} // namespace

TEST_F (Plugin, AStateThatFailsComesBackByteForByteUntilALoadSucceeds)
{
    const auto good = saveState (processor);

    for (const auto& [text, error] :
         { std::pair { std::string ("\xff\0\x01junk", 7), "Saved state is corrupted" },
           std::pair { std::string ("<KIVTools  minVersion='7.1'/>"), "7.1.0" },
           std::pair { std::string ("<KIVTools><units><X/></units></KIVTools>"), "Units: " } })
    {
        const juce::MemoryBlock bad (text.data(), text.size());
        restoreState (processor, bad);
        EXPECT_TRUE (shownError.contains (error)) << shownError;
        EXPECT_EQ (processor.getLoadingError(), Error (shownError));

        restoreState (processor, {});
        EXPECT_TRUE (saveState (processor) == bad);

        processor.fileManager.resetToInitialState();
        EXPECT_EQ (processor.getLoadingError(), Error());
        EXPECT_EQ (saveState (processor).toString(), good.toString());
    }
}

TEST_F (Plugin, TheBypassLeavesTheAudioAloneAndCanBeEndedByItsController)
{
    Rig::set (processor.outputStage, stageIds::gain, -20.0f);
    processor.getBypassParameter()->getNode().setMidiMapping ("1/cc:64");

    EXPECT_EQ (settle (juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, 64, 127))), 1.0f);
    EXPECT_NEAR (settle (juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, 64, 0))), 0.1f, 0.001f);
    EXPECT_GT (processor.loadMeter.maximumLoad.get(), 0.0f);
}

TEST_F (Plugin, TheEnvironmentCanNameAPatchToStartWith)
{
    const TemporaryFolder temporary;
    const auto file = temporary.getChildFile ("start.kivtools");
    setEnvironmentVariable ("KIV_LOAD_PATCH_ON_STARTUP", file.getFullPathName());

    const auto create = [] { return std::unique_ptr<juce::AudioProcessor> (createPluginFilter()); };
    EXPECT_THAT (create, testing::ThrowsMessage<std::invalid_argument> (
                             testing::HasSubstr (file.getFullPathName().quoted().toStdString() + " does not exist")));

    addUnit ("KIVGain");
    ASSERT_TRUE (processor.fileManager.saveStateToFile (file));
    EXPECT_EQ (saveState (*create()).toString(), file.loadFileAsString());
}

TEST (PluginSettings, InstancesShareOneFileThatIsSavedWhenTheLastOneGoes)
{
    {
        plugin::Processor first, second;
        first.settings.setValue ("first", 1);
        second.settings.setValue ("second", 2);
    }

    const juce::PropertiesFile stored (getUserDataDirectory().getChildFile ("KIV Tools Ostinel.settings"), {});
    EXPECT_EQ (stored.getValue ("first") + stored.getValue ("second"), "12");
    EXPECT_EQ (stored.getDoubleValue ("scaleFactor-plugin"), 1.0);
}

TEST (PluginThreads, EditsAndLoadsMeetAudioControllersAutomationAndOtherInstances)
{
    const TemporaryFolder recordings;
    std::array<PluginRig, 2> rigs;
    std::vector<std::unique_ptr<Rig::AudioThread>> audioThreads;

    for (auto& rig : rigs)
    {
        rig.processor.fileManager.setRecordingDirectory (recordings.folder.getFullPathName());

        const auto playHost = [&bank = rig.processor.automationBank, step = 0] (juce::MidiBuffer& midi) mutable
        {
            addControllerStream (midi);
            ++step;
            bank.getSlot (1 + step % Automations::numSlots)->setValue (float (step % 101) / 100.0f);
        };

        audioThreads.push_back (std::make_unique<Rig::AudioThread> (rig.processor, playHost));
    }

    juce::Random random (1);
    auto saved = saveState (rigs[0].processor);

    for (std::size_t step = 0; step < 800; ++step)
    {
        auto& processor = rigs[step % 2].processor;
        editAtRandom (processor, random, saved);
        ASSERT_EQ (processor.getLoadingError(), Error());

        audioThreads[step % 2]->waitForBlocks();
        pumpPending();

        if (step % 200 == 0)
            restoreState (std::make_unique<PluginRig>()->processor, saved);
    }
}

TEST (PluginThreads, AHostMayDoEverythingOnAThreadOfItsOwn)
{
    PluginRig source;
    source.addUnit ("KIVGain").getParameter ("trim").getNode().requestAutomation();
    const auto state = saveState (source.processor);
    std::atomic<bool> finished { false };

    std::thread host (
        [&]
        {
            for (int instance = 0; instance < 5; ++instance)
            {
                const std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
                restoreState (*processor, state);
                processor->prepareToPlay (44100.0, 100);
                playInBlocks (*processor, Samples (1000), { 100 });
                EXPECT_EQ (saveState (*processor).toString(), state.toString());
            }

            finished = true;
        });

    EXPECT_TRUE (pumpUntil ([&] { return finished.load(); }, std::chrono::minutes (3)));
    host.join();
}
} // namespace kiv::test
