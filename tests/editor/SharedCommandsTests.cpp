/*
 * Invokes the shared commands without a window, and either counts how often one can be repeated or
 * records what the wire manager tells its listeners. The scale is global to the program, so the
 * fixture puts it back to 1 after each test.
 */
#include "editor/SharedCommands.h"

#include "widgets/CommandIds.h"

#include <gtest/gtest.h>

namespace kiv::common
{
namespace
{
using WireKey = SharedCommands::WireKey;
using Invocation = juce::ApplicationCommandTarget::InvocationInfo;

struct Commands : testing::Test, WireViewManager::Listener
{
    Commands() { wires.addListener (this); }
    ~Commands() override { ScaleFactorSaver::setScale (1.0f); }

    void showAllWiresChanged (bool shown, bool preview) override
    {
        told << (preview ? "preview " : "") << int (shown) << " ";
    }

    // Counts the runs until the command reports itself disabled; the limit of 100 ends the loop
    // for one that never does.
    int repeatWhileEnabled (juce::CommandID id)
    {
        int count = 0;

        while (count < 100 && target.invokeDirectly (id, false))
            ++count;

        return count;
    }

    juce::PropertySet settings;
    juce::UndoManager undoManager;
    WireViewManager wires;
    ScaleFactorSaver scale { settings, "scale", 1.0 };
    SharedCommands target { undoManager, wires, scale, WireKey::showsWhileHeld };
    juce::String told;
};
} // namespace

// Eight steps double the scale, so 16 lead from 2 down to a half, and one reset returns to 1. The
// second saver reads the same key and must leave the scale at 2.
TEST_F (Commands, ZoomGoesFromHalfToDoubleInSixteenSteps)
{
    EXPECT_EQ (repeatWhileEnabled (commands::zoomIn), 8);
    const ScaleFactorSaver ofAnotherInstance (settings, "scale", 1.0);
    EXPECT_NEAR (ScaleFactorSaver::getScale(), 2.0f, 1.0e-4f);
    EXPECT_EQ (repeatWhileEnabled (commands::zoomOut), 16);
    EXPECT_EQ (repeatWhileEnabled (commands::resetZoom), 1);
    EXPECT_EQ (ScaleFactorSaver::getScale(), 1.0f);
}

TEST_F (Commands, AStoredScaleIsLimitedAndNonsenseIgnored)
{
    // A number is held just outside half and double; what is no usable scale gives the default of
    // 1.25.
    for (const auto& [stored, expected] : { std::pair { "1.5", 1.5f },
                                            { "1e300", 2.0001f },
                                            { "0.1", 0.4999f },
                                            { "-1", 1.25f },
                                            { "nan", 1.25f },
                                            { "", 1.25f } })
    {
        settings.setValue ("other", stored);
        ScaleFactorSaver (settings, "other", 1.25);
        EXPECT_FLOAT_EQ (float (settings.getDoubleValue ("other")), expected) << stored;
    }
}

TEST_F (Commands, UndoAndRedoWalkTheHistory)
{
    juce::ValueTree tree ("tree");

    // A transaction for each value makes two undo steps; in a single one they would be undone
    // together and the count would be 1.
    for (int value : { 1, 2 })
    {
        undoManager.beginNewTransaction();
        tree.setProperty ("value", value, &undoManager);
    }

    EXPECT_EQ (repeatWhileEnabled (commands::undo), 2);
    EXPECT_EQ (repeatWhileEnabled (commands::redo), 2);
}

TEST_F (Commands, WiresFollowTheKeyOrToggleAndArePreviewedOnlyWhileHidden)
{
    Invocation press (commands::showWires);
    press.invocationMethod = Invocation::fromKeyPress;
    press.isKeyDown = true;

    wires.previewWires (true);
    target.invokeDirectly (commands::showWires, false);
    wires.previewWires (false);
    target.perform (press);
    SharedCommands (undoManager, wires, scale, WireKey::togglesEachTime).perform (press);

    // In order: the preview, the direct call, the key press and the toggle. Ending the preview
    // tells nothing, as the wires are shown by then.
    EXPECT_EQ (told, "preview 1 1 1 0 ");
}
} // namespace kiv::common
