/*
 * Tests the processor inside this process, without a plug-in format around it. The Plugin fixture
 * joins a rig's processor with a listener that keeps the last loading error, so a test can compare
 * the message shown with the error stored. Other tests make processors of their own, to look at
 * shared settings and at use from a second thread.
 */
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
    // The variable belongs to the whole process, so it is reset here, lest a path set by one test
    // reach processors made later.
    ~Plugin() override { setEnvironmentVariable ("KIV_LOAD_PATCH_ON_STARTUP", {}); }

    void loadingError (const juce::String& message) override { shownError = message; }

    juce::String shownError;
};
} // namespace

TEST_F (Plugin, AStateThatFailsComesBackByteForByteUntilALoadSucceeds)
{
    const auto good = saveState (processor);

    for (const auto& [text, error] :
         { std::pair { std::string ("\xff\0\x01junk", 7), "Saved state is corrupted" },
           std::pair { std::string ("<KIVTools  minVersion='7.1'/>"), "7.1.0" },
           std::pair { std::string ("<KIVTools><units><X/></units></KIVTools>"), "Units: " } })
    {
        // The first text holds a zero byte, so its length of 7 is given and the bytes are copied
        // by size; read as a C string it would end after one byte.
        const juce::MemoryBlock bad (text.data(), text.size());
        restoreState (processor, bad);
        EXPECT_TRUE (shownError.contains (error)) << shownError;
        EXPECT_EQ (processor.getLoadingError(), Error (shownError));

        // An empty state after a failed one replaces nothing: the failed bytes are still what gets
        // saved, down to the two spaces in the second text.
        restoreState (processor, {});
        EXPECT_TRUE (saveState (processor) == bad);

        processor.fileManager.resetToInitialState();
        EXPECT_EQ (processor.getLoadingError(), Error());
        EXPECT_EQ (saveState (processor).toString(), good.toString());
    }
}

TEST_F (Plugin, TheBypassLeavesTheAudioAloneAndCanBeEndedByItsController)
{
    // Minus 20 dB is a factor of 0.1, which tells processed sound from bypassed sound at 1.0.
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
    // Before this save the path names no file and creation throws; afterwards the same lambda
    // gives a processor that starts with the patch.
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

    // This thread keeps the message loop running while the host thread works. The check does not
    // end the test, because the thread must be joined before its object is destroyed.
    EXPECT_TRUE (pumpUntil ([&] { return finished.load(); }, std::chrono::minutes (3)));
    host.join();
}
} // namespace kiv::test
