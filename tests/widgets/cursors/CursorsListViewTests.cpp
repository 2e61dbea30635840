/*
 * Opens the list view from the panel and checks its rows against the field they share. The
 * constructor activates three voices and clicks the panel's toggle, so each test begins with an
 * open list of three rows. Rows are found by their cursor's name, and changes made in them are
 * read back through the parameters, the selection and the history.
 */
#include "widgets/cursors/CursorsFixture.h"
#include "widgets/cursors/CursorsListRow.h"

namespace kiv::test
{
namespace
{
struct CursorsListViewTest : CursorsFixture
{
    CursorsListViewTest()
    {
        activateThree();
        click (find<Button> (getPanel(), "Show/hide list view"));
    }

    CursorsListView& getList() const { return find<CursorsListView> (*field); }

    template <typename Control>
    Control& findInRow (int voice, const juce::String& name) const
    {
        // Row and control are looked up anew on each call, as rows come and go with the active
        // voices.
        return find<Control> (find<CursorsListView::Row> (getList(), cursor (voice).getName()), name);
    }
};
} // namespace

TEST_F (CursorsListViewTest, ItGrowsWithTheVoicesUpToTheFieldAndSharesThePanelsToggle)
{
    // Each row takes 20 pixels and the rest of the list 32, so three voices need 92 and four need
    // 112.
    EXPECT_EQ (getList().getBounds(), field->getLocalBounds().removeFromBottom (92));
    EXPECT_TRUE (getPanel().isVisible());
    click (find<Button> (getList(), "Add cursor"));
    EXPECT_EQ (getList().getHeight(), 112);
    EXPECT_EQ (findShown<juce::ScrollBar> (getList()), nullptr);

    // Now the list would need 112 pixels but gets 100, so it fills the field and scrolls.
    field->setSize (570, 100);
    EXPECT_EQ (getList().getBounds(), field->getLocalBounds());
    EXPECT_NE (findShown<juce::ScrollBar> (getList()), nullptr);

    click (find<Button> (getList(), "Show/hide list view"));
    EXPECT_EQ (findShown<CursorsListView> (*field), nullptr);
    EXPECT_FALSE (getPanel().getListButton().getToggleState());
}

TEST_F (CursorsListViewTest, OnlySelectedRowsAreLinked)
{
    click (findInRow<juce::Label> (0, "cursor name"));
    click (findInRow<juce::Label> (2, "cursor name"), ctrl);
    EXPECT_EQ (getSelected(), (Voices { 0, 2 }));

    auto &first = findInRow<Slider> (0, "Delay"), &second = findInRow<Slider> (1, "Delay");
    // The first and third rows are selected, so +0.1 here also takes the third voice from 0.7 to
    // 0.8.
    drag (thumbOf (first), at (first, 0.3f));
    // This row is not selected, so it moves alone and leaves the selected ones in place.
    drag (thumbOf (second), at (second, 0.1f));
    EXPECT_THAT (xs(), areNear (0.3f, 0.1f, 0.8f));

    // The held row leaves the selection, and lets go of the other.
    const GestureCounter follower (x (2));
    pressMouse (thumbOf (first));
    // The held slider goes on working for its own voice, but the third must stay at 0.8 and its
    // gesture must end exactly once.
    select ({ 1, 2 });
    moveMouse (at (first, 0.4f));
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.4f, 0.1f, 0.8f));
    EXPECT_EQ (follower.begun, 1);
    EXPECT_EQ (follower.ended, 1);
}

TEST_F (CursorsListViewTest, ARowsDeleteKeepsTheVoicesValues)
{
    select ({ 0, 1 });
    // Both voices are selected, but the button removes only its own row's. The delay of 0.5 stays,
    // whereas the panel's Delete sets it back to 0.
    click (findInRow<Button> (1, "Delete"));
    EXPECT_FALSE (cursor (1).getActiveParameter()->isOn());
    EXPECT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
    EXPECT_THAT (getSteps(), testing::ElementsAre ("remove Shifter 2"));
    EXPECT_EQ (getSelected(), Voices { 0 });
    EXPECT_EQ (findAll<CursorsListView::Row> (getList()).size(), 2u);
}
} // namespace kiv::test
