/*
 * Opens the editor of each registered unit and source and paints it while an audio thread plays
 * the same processor. One test goes through the wrapper and rebuilds the processor under it at
 * other rates and channel counts; the other creates the editor directly and drives its parameters
 * to both ends. The fixture makes a fresh rig and module for each type, and messages are pumped
 * before the pictures that must show a change.
 */
#include "engine/Registry.h"
#include "support/FullLoad.h"
#include "support/Gui.h"
#include "support/Rig.h"
#include "widgets/ModuleEditorWrapper.h"

#include <gtest/gtest.h>

// What must hold for the editor of every registered unit and source.

namespace kiv::test
{
namespace
{
std::vector<const ModuleDescription*> getAllTypes()
{
    std::vector<const ModuleDescription*> types;

    // The list holds pointers to the registries' own descriptions, and addModule tells sources
    // from units by those addresses.
    for (const auto registry : { common::getUnitRegistry(), common::getModulationRegistry() })
        types.insert (types.end(), registry.begin(), registry.end());

    return types;
}

struct EveryEditorThreads : testing::TestWithParam<const ModuleDescription*>
{
    ModuleProcessorWrapper& addModule()
    {
        // Only units take the full load; a source keeps its initial settings.
        if (std::ranges::count (common::getModulationRegistry(), &type) > 0)
            return rig.addSource (type.identifier);

        auto& unit = rig.addUnit (type.identifier);
        applyFullLoad (unit);
        return unit;
    }

    void paintAt (ModuleEditorWrapper& frame, int width, int height)
    {
        frame.setSize (width, height);
        // Delivers what the resize has posted before the picture is taken.
        pumpPending();
        takePicture (frame);
    }

    // Runs after the test's editor and window are gone but before the rig is, so late messages
    // still find the processor alive.
    void TearDown() override { pumpPending(); }

    // The order matters: addModule uses the type and the rig, so both must be initialised before
    // the module.
    const ModuleDescription& type = *GetParam();
    Rig rig;
    ModuleProcessorWrapper& module = addModule();
};
} // namespace

TEST_P (EveryEditorThreads, OpensResizesPaintsAndClosesWhileItsProcessorIsRebuilt)
{
    // Declared before the frame and so destroyed after it: the editor closes while audio is still
    // playing.
    std::optional<Rig::AudioThread> audio;
    ModuleEditorWrapper frame (module);
    const Window window (frame, 700, 500);

    for (const auto& [rate, numChannels] : { std::pair (44100.0, 1), { 96000.0, 6 }, { 48000.0, 2 } })
    {
        // This pointer turns null when its component is deleted, which shows below that preparing
        // removed the old editor at once, before the old processor could be drawn again.
        const juce::Component::SafePointer previous (frame.getModuleEditor());
        // The thread's buffer fits the old channel count, so it stops before the change and a new
        // one starts afterwards.
        audio.reset();
        rig.prepare (rate, numChannels, numChannels);
        EXPECT_EQ (previous, nullptr);
        ASSERT_NE (frame.getModuleEditor(), nullptr);

        // First before the new processor has played anything.
        takePicture (frame);
        audio.emplace (rig);
        audio->waitForBlocks (20);

        const auto smallest = type.minimumEditorBounds;
        paintAt (frame, smallest.getWidth(), smallest.getHeight());

        // Includes an empty frame and ones a single pixel wide or high, then returns to the
        // starting size.
        for (const auto& [width, height] : { std::pair (0, 0), { 1, 400 }, { 400, 1 }, { 330, 301 }, { 700, 500 } })
            paintAt (frame, width, height);
    }

    // The editor closes with these changes still on their way to it.
    for (auto* parameter : module.getDocument().getParameters())
        parameter->setValueNotifyingHost (0.5f);
}

TEST_P (EveryEditorThreads, PaintsWithEveryParameterAtEitherEndAndNeedsNoContainer)
{
    // The editor is built straight on the processor, which therefore must not be rebuilt in this
    // test. The audio thread is declared last and stops before the window and editor go.
    const ChannelInfos channels (2);
    const auto editor = type.createEditor (*module.getModuleProcessor(), channels);
    const Window window (*editor, 500, 450);
    const Rig::AudioThread audio (rig);

    for (const auto end : { 0.0f, 1.0f })
    {
        for (auto* parameter : module.getDocument().getParameters())
        {
            // The voices stay on, and the module keeps playing.
            if (! parameter->isMetaParameter() && parameter->getParameterID() != "bypass")
            {
                // The first call tells the listeners, the editor among them, and the jump skips
                // the glide, so the blocks that follow play at the end value itself.
                parameter->setValueNotifyingHost (end);
                parameter->requestJump (end);
            }
        }

        audio.waitForBlocks (40);
        pumpPending();
        takePicture (*editor);
    }
}

// The identifiers become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (Types, EveryEditorThreads, testing::ValuesIn (getAllTypes()),
                          [] (const auto& row) { return row.param->identifier.toString().toStdString(); });
} // namespace kiv::test
