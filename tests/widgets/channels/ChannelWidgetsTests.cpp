/*
 * Drives the two channel selectors with simulated mouse input, and lays out the channel palette in
 * areas of several shapes. Both selectors edit the same document property through the patch's undo
 * manager, one reading it as a bit mask and the other as a channel index. The fixture listens to
 * either and keeps in one set the channels it was told are on, so a test can compare reports,
 * stored value and undo steps.
 */
#include "support/BarePatch.h"
#include "support/Gui.h"
#include "widgets/channels/ChannelPalette.h"
#include "widgets/channels/ExclusiveChannelSelectorComponent.h"
#include "widgets/channels/MultipleChannelSelectorComponent.h"

#include <gmock/gmock.h>

namespace kiv
{
namespace
{
constexpr int side = 10;

struct ChannelSelector : testing::Test,
                         ExclusiveChannelSelectorComponent::Listener,
                         MultipleChannelSelectorComponent::Listener
{
    void channelSelected (ExclusiveChannelSelectorComponent&, int channel) override { heard = { channel }; }

    void channelEnabledChanged (MultipleChannelSelectorComponent&, int channel, bool enabled) override
    {
        // Erasing first covers the disabled case, and a repeated report of an enabled channel
        // leaves the set as it was.
        heard.erase (channel);

        if (enabled)
            heard.insert (channel);
    }

    static test::Place toggle (juce::Component& selector, int channel)
    {
        // The centre of a channel's square: channel 3 is at x = 35, y = 5.
        return { selector, juce::Point (channel * side + side / 2, side / 2) };
    }

    test::BarePatch patch;
    juce::UndoManager& undoManager = patch.globals.undoManager;
    juce::Value value = patch.document.getPropertyAsValue ("view");
    std::set<int> heard;
};
} // namespace

using testing::ElementsAre;

TEST_F (ChannelSelector, TogglesDragsAndSolosInTheMask)
{
    MultipleChannelSelectorComponent selector (value, 66, ChannelInfos (66), &undoManager);
    const test::Window window (selector, 66 * side, side);
    selector.addListener (this);
    // Adding a listener reports the channels that are already on, without waiting for a change.
    EXPECT_THAT (heard, ElementsAre (0));

    test::pressMouse (toggle (selector, 2));
    test::moveMouse (toggle (selector, 3));
    test::releaseMouse();
    // Channels 0, 2 and 3 are on: 1 + 4 + 8. The drag switched channel 3 on because the press had
    // switched channel 2 on.
    EXPECT_EQ (value.toString(), "13");
    EXPECT_EQ (undoManager.getUndoDescription(), "enable Channel 4");

    test::rightClick (toggle (selector, 5));
    test::click (toggle (selector, 2), test::ctrl);
    // The right click on channel 5 changes nothing, while the ctrl click leaves channel 2 alone
    // switched on.
    EXPECT_THAT (heard, ElementsAre (2));
    EXPECT_EQ (undoManager.getUndoDescription(), "disable Channel 4");

    // A solo makes one step for each channel it switches, so this brings back channel 3 only and
    // channel 0 stays off.
    undoManager.undo();
    test::click (toggle (selector, 63));
    EXPECT_THAT (heard, ElementsAre (2, 3, 63));

    // The mask has no room for the 65th channel and on: they stay off, and a press or a drag there does nothing.
    test::click (toggle (selector, 65));
    test::click (toggle (selector, 64), test::ctrl);
    test::pressMouse (toggle (selector, 64));
    test::moveMouse (toggle (selector, 62));
    test::releaseMouse();
    EXPECT_THAT (heard, ElementsAre (2, 3, 63));
    // Still the step from channel 63, since step names count from one; the input on channels 64
    // and 65 added none.
    EXPECT_EQ (undoManager.getUndoDescription(), "enable Channel 64");

    // Soloing a channel that is off also switches it on.
    test::click (toggle (selector, 1), test::ctrl);
    EXPECT_THAT (heard, ElementsAre (1));
}

TEST_F (ChannelSelector, KeepsExactlyOneChannelSelected)
{
    ExclusiveChannelSelectorComponent selector (value, 4, ChannelInfos (4), &undoManager);
    const test::Window window (selector, 4 * side, side);
    selector.addListener (this);

    test::click (toggle (selector, 1));
    EXPECT_TRUE (selector.isChannelOn (1));
    // The stored value that put channel 0 in the mask selects channel 1 here, so the click changed
    // nothing and left no step.
    EXPECT_FALSE (undoManager.canUndo());

    test::click (toggle (selector, 3), test::ctrl);
    EXPECT_THAT (heard, ElementsAre (3));
    EXPECT_FALSE (selector.isChannelOn (1));
    EXPECT_EQ (undoManager.getUndoDescription(), "select Channel 4");

    undoManager.undo();
    // juce::Value calls its listeners asynchronously, so the undo is heard only once messages run.
    test::pumpPending();
    EXPECT_THAT (heard, ElementsAre (1));
    EXPECT_TRUE (selector.isChannelOn (1));
}

TEST (ChannelPalette, ShrinksToTheFewestLinesThatFit)
{
    using Area = juce::Rectangle<int>;
    ChannelPalette palette (ChannelInfos (5));

    // Each dot has a cell of 15 with a margin of 2, leaving 11. In the 50 wide area three cells
    // fit in a line, so the fifth dot is second in the second line: 15 + 2 = 17 both ways.
    for (const auto& [offered, taken, lastDot] : { std::array { Area (100, 40), Area (75, 15), Area (62, 2, 11, 11) },
                                                   { Area (50, 40), Area (45, 30), Area (17, 17, 11, 11) },
                                                   { Area (20, 100), Area (15, 75), Area (2, 62, 11, 11) } })
    {
        palette.setBounds (offered);
        EXPECT_EQ (palette.getBounds(), taken);
        EXPECT_EQ (palette.getChildComponent (4)->getBounds(), lastDot);
    }

    // A height of 14 cannot hold one cell of 15, so the palette collapses to nothing.
    palette.setSize (100, 14);
    EXPECT_TRUE (palette.getBounds().isEmpty());
}
} // namespace kiv
