/*
 * Drives the chain of units as a user would: by its insert buttons, its titles, the buttons on a
 * frame and the splash screen that an empty chain shows. The helpers list what is on screen from
 * left to right, so an index is also a place in the chain. With n units side by side there are n +
 * 1 insert buttons, and the one at index i puts a unit in front of unit i. Results are read from
 * the screen and from the undo history.
 */
#include "../MainEditorFixture.h"
#include "support/FakeDialogs.h"
#include "support/TemporaryFolder.h"
#include "units/comb/Description.h"
#include "units/gain/Description.h"
#include "units/gen/Description.h"

namespace kiv::test
{
using namespace common;

struct UnitChain : MainEditorFixture
{
    void openThreeUnits (int width = 1200, int height = 450)
    {
        for (const auto& type : { gen::ids::type, gain::ids::type, comb::ids::type })
            rig.addUnit (type);

        // Leaves nothing to undo, so canUndo() tells later whether a gesture changed the patch.
        rig.undoManager.clearUndoHistory();
        open (width, height);
    }

    std::vector<Button*> addButtons() { return getShown<Button> (*shell, "Insert module here"); }
    std::string shownUnits() { return getNames (unitFrames()); }
    Place rightEdgeOf (size_t index) { return { *unitFrames()[index], unitFrames()[index]->getWidth() - 5.0f, 20.0f }; }
};

TEST_F (UnitChain, InsertsAndRemovesUnitsWithUndo)
{
    open (700, 600);
    EXPECT_TRUE (addButtons().empty());
    click (find<juce::Button> (find<SplashScreen> (*shell), gen::description.displayName));
    EXPECT_EQ (findShown<SplashScreen> (*shell), nullptr);

    click (*addButtons()[1]);
    chooseType (comb::description);
    EXPECT_TRUE (isWhollyInView (*unitFrames()[1]));

    click (*addButtons()[1]);
    chooseType (gain::description);
    EXPECT_EQ (shownUnits(), "Gen,Gain,Comb");
    EXPECT_EQ (lastStep(), "insert module KIVGain");

    click (find<Button> (*unitFrames()[1], "Close"));
    EXPECT_EQ (shownUnits(), "Gen,Comb");
    EXPECT_EQ (addButtons().size(), 3u);

    undo();
    EXPECT_EQ (shownUnits(), "Gen,Gain,Comb");
    EXPECT_EQ (unitFrames()[0]->getX(), 40);
    EXPECT_EQ (unitFrames()[2]->getX(), unitFrames()[1]->getRight() + 40);
    EXPECT_EQ (addButtons()[2]->getX(), unitFrames()[1]->getRight() + 10);

    // The removal is undone already, so three insertions are left, and without them the splash
    // screen returns.
    for (auto step = 0; step < 3; ++step)
        undo();

    EXPECT_NE (findShown<SplashScreen> (*shell), nullptr);
}

TEST_F (UnitChain, TheSelectorFitsALowWindowAndMayOutliveItsButtonOrItsEditor)
{
    rig.addUnit (gain::ids::type);
    open (500, 300);
    click (*addButtons()[1]);
    EXPECT_TRUE (shell->getScreenBounds().contains (find<UnitSelector> (*shell).getScreenBounds()));

    // Takes away the unit and the button while the box opened from it is still up; the choice must
    // then insert nothing.
    undo();
    chooseType (gen::description);
    EXPECT_EQ (shownUnits(), "");
    EXPECT_TRUE (addButtons().empty());
    const auto* splash = findShown<SplashScreen> (*shell);
    ASSERT_NE (splash, nullptr);
    EXPECT_EQ (splash->getWidth(), splash->getHeight() * 3 / 4);

    redo();
    // The editor goes while the selector is open, and must not leave it behind as a modal
    // component.
    click (*addButtons().at (0));
    close();
    pumpPending();
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

TEST_F (UnitChain, DraggingATitleMovesTheUnit)
{
    openThreeUnits();
    auto* first = unitFrames()[0];

    // A drop beside its old place moves nothing, so no undo step may appear.
    drag (first->getDragger(), rightEdgeOf (0));
    EXPECT_FALSE (rig.undoManager.canUndo());

    drag (first->getDragger(), rightEdgeOf (2));
    EXPECT_EQ (shownUnits(), "Gain,Comb,Gen");
    // The frame moves with its unit and is not rebuilt, so the pointer stays good for the next
    // drag.
    EXPECT_EQ (unitFrames()[2], first);
    EXPECT_EQ (lastStep(), "move module KIVGen");

    drag (first->getDragger(), rightEdgeOf (0));
    EXPECT_EQ (shownUnits(), "Gain,Gen,Comb");

    undo();
    undo();
    EXPECT_EQ (shownUnits(), "Gen,Gain,Comb");
}

TEST_F (UnitChain, EscapeOrAChangeOfTheChainCancelsADrag)
{
    openThreeUnits();

    pressMouse (unitFrames()[0]->getDragger());
    moveMouse (rightEdgeOf (1));
    auto& bar = find<DeviceChainDragHandler::MoveTargetBar> (*shell);
    // The bar fills the 40 pixels behind the frame whose right edge the mouse is on.
    EXPECT_EQ (bar.getBounds(), unitFrames()[1]->getBounds().withX (unitFrames()[1]->getRight()).withWidth (40));
    ASSERT_TRUE (pumpUntil ([&] { return addButtons()[0]->getAlpha() == 0.0f; }));

    // Shift with Escape is not taken, a bare Escape cancels. The mouse button is still held then,
    // so the later move and release must not bring the drag back.
    EXPECT_FALSE (pressKey (juce::KeyPress::escapeKey, shift));
    EXPECT_TRUE (pressKey (juce::KeyPress::escapeKey));
    EXPECT_FALSE (bar.isVisible());
    EXPECT_EQ (addButtons()[0]->getAlpha(), 1.0f);
    moveMouse (rightEdgeOf (2));
    releaseMouse();
    EXPECT_FALSE (rig.undoManager.canUndo());

    pressMouse (unitFrames()[2]->getDragger());
    moveMouse (*addButtons()[0]);
    // Removes the very unit that is being dragged, so the release has nothing left to move.
    rig.processor.unitGraph.getModules().removeModule (2);
    releaseMouse();
    EXPECT_EQ (shownUnits(), "Gen,Gain");
    EXPECT_FALSE (bar.isVisible());
}

TEST_F (UnitChain, ADragAtTheEdgeScrollsTheChain)
{
    openThreeUnits (500);
    auto& view = find<juce::Viewport> (find<UnitsArea> (*shell));
    ASSERT_FALSE (isWhollyInView (*unitFrames()[2]));

    // Three pixels inside the right edge. The moves below alternate by one pixel in height, so
    // each is a new position and a real drag event.
    const Place edge (view, view.getWidth() - 3.0f, 20.0f);
    pressMouse (unitFrames()[0]->getDragger());

    // JUCE repeats a drag by itself only while the system's own button is down.
    for (auto step = 0; step < 100; ++step)
        moveMouse (edge.movedBy (0.0f, static_cast<float> (step % 2)));

    EXPECT_TRUE (isWhollyInView (*addButtons()[3]));
    releaseMouse();
    EXPECT_EQ (shownUnits(), "Gain,Comb,Gen");
}

TEST_F (UnitChain, AMaximizedUnitFillsTheViewUntilItIsRestoredOrClosed)
{
    openThreeUnits();
    const auto before = unitFrames()[2]->getBounds();

    doubleClick (unitFrames()[2]->getDragger());
    ASSERT_EQ (shownUnits(), "Comb");
    EXPECT_TRUE (addButtons().empty());
    EXPECT_EQ (findShown<juce::ResizableCornerComponent> (*shell), nullptr);

    // The only frame on show is the maximised one, and it keeps 50 pixels of the area's width
    // free.
    shell->setSize (900, 450);
    EXPECT_EQ (unitFrames()[0]->getWidth(), find<UnitsArea> (*shell).getWidth() - 50);

    // The load tells every other frame that it is not maximised.
    reload();
    ASSERT_EQ (shownUnits(), "Comb");
    // The state is in the patch, so a new editor opens with it.
    open (1200, 450);
    ASSERT_EQ (shownUnits(), "Comb");

    click (find<Button> (*unitFrames()[0], "Maximize"));
    ASSERT_EQ (shownUnits(), "Gen,Gain,Comb");
    EXPECT_EQ (unitFrames()[2]->getBounds(), before);

    // Restoring is a step in the history, so its undo maximises the unit again.
    undo();
    ASSERT_EQ (shownUnits(), "Comb");
    click (find<Button> (*unitFrames()[0], "Close"));
    EXPECT_EQ (shownUnits(), "Gen,Gain");
}

TEST_F (UnitChain, TheSplashScreenLoadsRecentPatches)
{
    const TemporaryFolder folder;
    auto& files = rig.processor.fileManager;
    FakeDialogs::installIn (files).yes = false;

    rig.addUnit (gain::ids::type);

    for (const auto* name : { "a", "b", "c", "d" })
        ASSERT_TRUE (files.saveStateToFile (folder.getChildFile (name).withFileExtension ("kivtools")));

    undo();
    open();
    auto& recent = find<RecentFilesSelector> (*shell);
    // One row: 42 pixels above it and 24 for the buttons. A second row adds 32, which gives 98.
    EXPECT_EQ (recent.getHeight(), 66);

    ASSERT_TRUE (files.saveStateToFile (folder.getChildFile ("empty.kivtools")));
    EXPECT_EQ (recent.getHeight(), 98);
    EXPECT_EQ (find<UnitSelector> (*shell).getBottom(), recent.getY() - 30);

    shell->setSize (1200, 450);
    EXPECT_FALSE (recent.isVisible());

    shell->setSize (1200, 700);
    click (find<Button> (recent, "a"));
    EXPECT_EQ (shownUnits(), "Gain");
}

TEST_F (UnitChain, RecentPatchesGoInRowsOfFourAndARowWithoutRoomStaysWhereItWas)
{
    const TemporaryFolder folder;
    auto& files = rig.processor.fileManager;
    FakeDialogs::installIn (files).yes = false;

    rig.addUnit (gain::ids::type);

    const auto save = [&] (const char* name)
    { return files.saveStateToFile (folder.getChildFile (name).withFileExtension ("kivtools")); };

    for (const auto* name : { "a", "b", "c" })
        ASSERT_TRUE (save (name));

    undo();
    open (1000, 700);
    auto& recent = find<RecentFilesSelector> (*shell);
    // Four columns have three gaps of 8 pixels, 24 in all. With three patches saved, the oldest is
    // in the third column.
    const auto width = (recent.getWidth() - 24) / 4;
    EXPECT_EQ (find<Button> (recent, "a").getBounds(), juce::Rectangle<int> (2 * (width + 8), 42, width, 24));

    for (const auto* name : { "d", "the latest patch" })
        ASSERT_TRUE (save (name));

    // Newest first: "a" is the fifth and wraps to the second row, at 42 + 32 = 74 pixels from the
    // top.
    const std::tuple<const char*, int, int> places[] {
        { "the latest patch", 0, 0 }, { "d", 1, 0 }, { "c", 2, 0 }, { "b", 3, 0 }, { "a", 0, 1 }
    };

    for (const auto& [name, column, row] : places)
        EXPECT_EQ (find<Button> (recent, name).getBounds(),
                   juce::Rectangle<int> (column * (width + 8), 42 + row * 32, width, 24))
            << name;

    auto& oldest = find<Button> (recent, "a");
    const auto lastPlace = oldest.getBounds();
    // 66 pixels hold one row. That row takes the new width, while "a" keeps its bounds at 74,
    // below the lower edge, and is not hidden.
    recent.setSize (recent.getWidth() - 40, 66);
    EXPECT_EQ (find<Button> (recent, "b").getWidth(), (recent.getWidth() - 24) / 4);
    EXPECT_EQ (oldest.getBounds(), lastPlace);
    EXPECT_TRUE (oldest.isVisible());
}
} // namespace kiv::test
