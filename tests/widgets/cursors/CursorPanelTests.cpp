/*
 * Drives the panel below the value area and checks that one slider, button or lock acts on the
 * whole selection. selectThree() puts three voices at delays 0.2, 0.5 and 0.7 and selects them, so
 * the slider stands at the third voice's 0.7 and the others are expected to follow by the same
 * difference. Results are read back from the parameters through xs() and from the undo history,
 * which activation leaves empty before each gesture.
 */
#include "widgets/cursors/CursorPanelTitle.h"
#include "widgets/cursors/CursorsFixture.h"

namespace kiv::test
{
using testing::ElementsAre;

namespace
{
struct CursorPanelTest : CursorsFixture
{
    /** Returns the slider for x, which is the third voice's. */
    Slider& selectThree()
    {
        activateThree();
        select ({ 0, 1, 2 });
        return find<Slider> (getPanel(), "Delay");
    }

    juce::String getTitle() const
    {
        auto text = find<TextBox> (getPanel()).getText();

        // A dot that did not fit still exists with empty bounds, so it is marked in the text and
        // makes the comparison fail visibly.
        for (const auto* dot : findAll<ChannelPalette::Dot> (getPanel()))
            text << ", " << dot->getName() << (dot->getBounds().isEmpty() ? " (no room)" : "");

        return text;
    }
};
} // namespace

TEST_F (CursorPanelTest, ItDescribesTheSelection)
{
    pumpPending();
    EXPECT_TRUE (find<juce::Label> (getPanel()).getText().contains ("Click above to add"));
    EXPECT_FALSE (find<Button> (getPanel(), "Delete").isEnabled());

    activate ({ { 0.2f, 0.2f }, { 0.5f, 0.5f } });
    EXPECT_EQ (find<juce::Label> (getPanel()).getText(), "Select cursors");

    select ({ 0 });
    // The four channels are dealt out in turn over the active voices: with two active the first
    // voice gets 1 and 3, with three it gets 1 and 4.
    EXPECT_EQ (getTitle(), "Shifter 1, Channel 1, Channel 3");
    activateThree();
    EXPECT_EQ (getTitle(), "Shifter 1, Channel 1, Channel 4");
    select ({ 0, 2 });
    EXPECT_EQ (getTitle(), "2 selected");

    // At a height of 250 the panel gives up its room, and the value area takes the full height.
    container->setSize (570, 250);
    field->setSize (570, 250);
    EXPECT_TRUE (getPanel().getBounds().isEmpty());
    EXPECT_EQ (field->getValueArea().getHeight(), 250);
}

TEST_F (CursorPanelTest, ADragKeepsTheDistancesAndAClickCollapsesThem)
{
    auto& slider = selectThree();
    pressMouse (thumbOf (slider));
    // From 0.7 to 0.3 is a change of -0.4, which would take the first voice to -0.2, so it stops
    // at 0.
    moveMouse (at (slider, 0.3f));
    EXPECT_THAT (xs(), areNear (0.0f, 0.1f, 0.3f));
    // Offsets count from the values at the press, so the distance lost at the edge comes back: 0.8
    // is +0.1 for each voice.
    moveMouse (at (slider, 0.8f));
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.3f, 0.6f, 0.8f));
    EXPECT_EQ (getSteps().size(), 1u);

    // Alt moves the slider's own voice alone.
    drag (thumbOf (slider), at (slider, 0.9f), alt);
    EXPECT_THAT (xs(), areNear (0.3f, 0.6f, 0.9f));
    click (at (slider, 0.4f));
    EXPECT_THAT (xs(), areNear (0.4f, 0.4f, 0.4f));
    doubleClick (thumbOf (slider));
    EXPECT_THAT (xs(), areNear (0.0f, 0.0f, 0.0f));
}

TEST_F (CursorPanelTest, TheWheelAndTheElasticCarryTheOthersAlong)
{
    auto& slider = selectThree();
    const GestureCounter gestures (x (0));
    // The first voice is cut off at 0 here, and the next press starts from that, so its old
    // distance is not restored.
    turnWheel (thumbOf (slider), -0.3f, alt);
    EXPECT_THAT (xs(), areNear (0.0f, 0.2f, 0.4f));
    EXPECT_EQ (getSteps().size(), 1u);

    pressMouse (thumbOf (slider), ctrl);
    moveMouse (at (slider, 0.1f), ctrl);
    // The target is left unclamped at 0.0 - 0.3, although the value itself cannot go below 0.
    EXPECT_NEAR (x (0).getElasticTarget(), -0.3f, 0.004f);
    EXPECT_GT (x (0).getElasticRate(), 0.0f);
    // Moving without ctrl ends the glide and places the voices at once, +0.1 from where they were
    // pressed.
    moveMouse (at (slider, 0.5f));
    EXPECT_EQ (x (0).getElasticRate(), 0.0f);
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.1f, 0.3f, 0.5f));
    EXPECT_EQ (gestures.begun, 2);
    EXPECT_EQ (gestures.ended, 2);
}

TEST_F (CursorPanelTest, RandomisingReachesAllInOneStep)
{
    auto& slider = selectThree();
    const auto before = xs();
    unit.getGlobals().randomAmount = 1.0f;
    slider.randomize();
    rig.settle();
    EXPECT_THAT (xs(), testing::Pointwise (testing::Ne(), before));
    EXPECT_THAT (getSteps(), ElementsAre ("randomize Delay"));

    history.undo();
    EXPECT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
}

TEST_F (CursorPanelTest, WiresReachAllAndShowOnceForEachSource)
{
    auto& slider = selectThree();
    auto& laterSource = rig.addSource ("KIVControl");
    // Wired to one voice only, and before the macro, to show that the indicator merges the sources
    // of all voices and does not list them in wiring order.
    wire (laterSource, dynamic_cast<ModulatedParameter&> (x (0)));

    drag (*handle, thumbOf (slider));
    EXPECT_EQ (macro.getLinks().size(), 3u);
    EXPECT_EQ (find<MultiControlModulationsIndicator> (slider).getSources(), (juce::Array { &macro, &laterSource }));

    history.undo();
    EXPECT_TRUE (macro.getLinks().empty());
}

TEST_F (CursorPanelTest, ALockReachesTheSelectionButNotThatOfAHiddenField)
{
    activateThree();
    // A second field over the same parameters. Its selection holds voices 1 and 2, so voice 2
    // would be locked too if hidden fields counted.
    const auto hidden = makeField();
    hidden->setVisible (false);
    hidden->selection.addToSelection ((*hidden)[1]);
    hidden->selection.addToSelection ((*hidden)[2]);
    select ({ 0, 1 });

    toggleLock (x (1));
    pumpPending();
    EXPECT_TRUE (x (0).isLocked());
    EXPECT_FALSE (x (2).isLocked());

    history.undo();
    pumpPending();
    EXPECT_FALSE (x (0).isLocked() || x (1).isLocked());
}

TEST_F (CursorPanelTest, AHeldSliderOutlastsOtherVoicesAndEndsItsGesturesWhenItGoes)
{
    auto& slider = selectThree();
    const GestureCounter follower (x (0)), leader (x (2));
    pressMouse (thumbOf (slider), ctrl);
    // Taken now, because the slider may be gone later; nothing below touches the reference again.
    const auto target = at (slider, 0.9f);

    cursor (5).getActiveParameter()->setValueNotifyingHost (1.0f);
    pumpPending();
    moveMouse (target, ctrl);
    EXPECT_GT (x (0).getElasticRate(), 0.0f);

    // This takes the held slider's voices out of the panel, so the glide and both gestures must
    // end before the button is released, and the release must not end them twice.
    select ({ 1 });
    EXPECT_EQ (x (0).getElasticRate(), 0.0f);
    releaseMouse();
    EXPECT_THAT ((std::array { follower.begun, follower.ended, leader.begun, leader.ended }), testing::Each (1));
}
} // namespace kiv::test
