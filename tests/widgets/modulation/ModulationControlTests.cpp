/*
 * Drives the modulation rows, bubbles and dots with a simulated mouse and keyboard, then checks
 * the links, the undo history and the components on screen. The tests share one slider for mix:
 * wire() makes a link, pointing at the control brings up its bubble, and the row found there edits
 * or removes the link. Where the screen changes with time, pumpUntil() waits for it.
 */
#include "widgets/ControlsFixture.h"
#include "widgets/modulation/ModulationBubble.h"
#include "widgets/modulation/ModulationControl.h"
#include "widgets/modulation/ModulationHandle.h"
#include "widgets/modulation/ModulationsIndicator.h"

namespace kiv::test
{
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct ModulationControlTest : ControlsFixture
{
    /** Points at the slider, and returns the row of the first source. */
    ModulationControl& openRow()
    {
        moveMouse (thumbOf (*slider));
        return find<ModulationControl> (root);
    }

    ModulationSource& peak = rig.addSource ("KIVPeak");
    std::unique_ptr<Slider> slider = showSlider (mix);
};

std::vector<juce::Rectangle<int>> getDots (ModulationsIndicator& indicator)
{
    std::vector<juce::Rectangle<int>> dots;

    for (auto* dot : indicator.getChildren())
        dots.push_back (dot->getBounds());

    return dots;
}
} // namespace

TEST_F (ModulationControlTest, TheScaleIsDraggedSnappedAndTyped)
{
    wire (macro, mix);
    const auto& link = *mix.getLinks().front();
    auto& range = find<Slider> (openRow());
    auto& label = find<juce::Label> (range);
    EXPECT_EQ (label.getText(), "100%");

    // Just beside minus 100%, on this skewed range.
    drag (thumbOf (range), at (range, 0.5f - std::sqrt (0.5f) / 2.0f).movedBy (2.0f, 0.0f));
    // The drop lies near 0.5 - 0.354 = 0.146 of the range and two pixels off, so an exact -1 can
    // only come from snapping.
    EXPECT_EQ (link.getScale(), -1.0f);
    EXPECT_EQ (history.getUndoDescription(), "move slider");

    click (label);
    typeText ("30%");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_FLOAT_EQ (link.getScale(), 0.3f);
    EXPECT_EQ (label.getText(), "30%");

    // The bubble may have closed with the text editor, which was what lay under the pointer.
    auto& reopened = find<Slider> (openRow());
    auto& reopenedLabel = find<juce::Label> (reopened);
    turnWheel (reopened, 0.1f, alt);
    EXPECT_GT (link.getScale(), 0.3f);
    history.undo();
    EXPECT_TRUE (pumpUntil ([&] { return reopenedLabel.getText() == "30%"; }));
    // Moving, typing and undoing the scale leave the parameter's own value alone.
    EXPECT_EQ (mix.getValue(), 0.5f);
}

TEST_F (ModulationControlTest, AButtonsBubbleListsItsWiresAndTheCrossRemovesThem)
{
    auto& agitation = rig.addSource ("KIVAgitation");
    const auto button = show<Button> ({ 200, 300, 30, 30 }, running, Button::Settings::standard());
    wire (agitation, running);
    wire (peak, running);
    EXPECT_EQ (getDots (find<ModulationsIndicator> (*button)).size(), 2u);

    moveMouse (*button);
    const auto rows = findAll<ModulationControl> (find<ModulationBubble> (root));
    ASSERT_EQ (rows.size(), 2u);
    // The wire made first comes second in the list yet has the upper row, so rows[1] is the one to
    // compare and click.
    EXPECT_EQ (&rows[1]->link.source, &agitation);
    EXPECT_LT (rows[1]->getY(), rows[0]->getY());

    // The way from the button to its bubble has no gap, and the button keeps all of its area.
    EXPECT_EQ (root.getComponentAt (229, 315), button.get());
    // The button is 30 wide, so its own columns run from 0 to 29 and 30 is the first one past its
    // edge. The rows found above have to survive this move, since one is clicked next.
    moveMouse ({ *button, 30.0f, 15.0f });

    click (find<Button> (*rows[1]));
    EXPECT_EQ (history.getUndoDescription(), "disconnect " + agitation.getDisplayName() + " from Running");
    moveMouse (*button);
    click (find<Button> (find<ModulationControl> (root)));

    EXPECT_EQ (running.getNumLinks(), 0);
    EXPECT_EQ (findShown<ModulationBubble> (root), nullptr);
    EXPECT_EQ (findShown<ModulationsIndicator> (*button), nullptr);
}

TEST_F (ModulationControlTest, ARowNamesItsSourceAsItIsCalledNow)
{
    wire (macro, mix);
    EXPECT_TRUE (find<Slider> (openRow()).getTooltip().startsWith (macro.getDisplayName() + " modulation range"));

    // Renaming the source leaves the row standing, so the row reads the name again when it is pointed at.
    macro.getNameValue() = "Swell";
    // Fetched without openRow(), which would point at the slider first; only the move onto the
    // range may bring the new name.
    auto& range = find<Slider> (find<ModulationControl> (root));
    moveMouse (range);
    EXPECT_TRUE (range.getTooltip().startsWith ("Swell modulation range"));
}

TEST_F (ModulationControlTest, TheBullseyeLeadsToItsSource)
{
    auto reveals = 0;
    const auto other = show<ModulationHandle> ({ 20, 350, 20, 20 }, peak, [] { FAIL(); });
    const auto handle = show<ModulationHandle> ({ 60, 350, 20, 20 }, macro, [&] { ++reveals; });
    wire (macro, mix);
    auto& bullseye = find<ModulationControl::Bullseye> (openRow());

    click (bullseye);
    drag (bullseye, Place (bullseye).movedBy (5.0f, 0.0f));
    // The click and the short drag after it add up to one reveal, and the handle for peak fails
    // the test if its callback runs.
    EXPECT_EQ (reveals, 1);
    EXPECT_EQ (find<Wire> (area).getEndPoint(),
               area.getLocalArea (&bullseye, bullseye.getLocalBounds()).toFloat().getCentre());

    history.undo();
    EXPECT_THAT (findAll<Wire> (area), IsEmpty());
}

TEST_F (ModulationControlTest, PointingAtARowStretchesItsDotOverTheWiresReach)
{
    wire (peak, mix);
    wire (macro, mix);
    mix.getLinks().back()->scale = -0.5;
    auto& indicator = find<ModulationsIndicator> (*slider);
    const std::vector<juce::Rectangle<int>> atRest { { 0, 0, 4, 4 }, { 6, 0, 4, 4 } };
    EXPECT_EQ (getDots (indicator), atRest);

    // The macro swings by a half each way, so at this scale it reaches from a quarter to three quarters.
    moveMouse (openRow());
    // Wired last, the macro has the first row and dot 0. Its swing of 0.5 times -0.5 is 0.25
    // either way round the middle, the sign only turning it over.
    EXPECT_TRUE (pumpUntil ([&] { return getDots (indicator)[0].getWidth() >= 207; }));
    EXPECT_NEAR (getDots (indicator)[0].getX(), 101, 2);
    EXPECT_GT (getDots (indicator)[1].getX(), getDots (indicator)[0].getRight());

    moveMouseAway();
    EXPECT_TRUE (pumpUntil ([&] { return getDots (indicator) == atRest; }));

    ModulationsIndicator column (&mix, Orientation::vertical);
    // The dots stack from the bottom: 40 - 4 = 36 for the first, then 6 higher for the next, the
    // same step as in atRest.
    column.setSize (4, 40);
    EXPECT_THAT (getDots (column), ElementsAre (juce::Rectangle (0, 36, 4, 4), juce::Rectangle (0, 30, 4, 4)));
}
} // namespace kiv::test
