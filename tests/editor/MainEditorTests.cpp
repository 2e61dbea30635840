/*
 * Opens the main editor on a patch and checks its layout, its divider, typed values and dropped
 * files. A test fills the patch through the rig, calls open() and then reads the components or the
 * patch. open() closes the former shell and builds a new one on the same rig and divider value, so
 * what outlives an editor is tested by opening twice. Work that the editor puts off needs the
 * messages to be pumped before it can be checked.
 */
#include "MainEditorFixture.h"
#include "support/TemporaryFolder.h"
#include "units/gain/Description.h"
#include "units/play/Description.h"

namespace kiv::test
{
using namespace common;

struct MainEditorShell : MainEditorFixture
{
    int getPaneHeight() { return find<ScrollableModulationGraphEditor> (*shell).getHeight(); }
};

TEST_F (MainEditorShell, KeepsTheDividerInItsOwnersValue)
{
    // The percentage is the share of 600 pixels that lies above the pane: 75% leaves 25% of them,
    // which is 150.
    open (1200, 616);
    EXPECT_EQ (divider.toString(), "75%");
    EXPECT_EQ (getPaneHeight(), 150);

    // Up by 60 of 600 pixels takes ten points off the 75%. The next editor then gives the pane 35%
    // of 600, which is 210.
    const Place bar (*shell, 300.0f, 458.0f);
    drag (bar, bar.movedBy (0.0f, -60.0f));
    EXPECT_EQ (divider.toString(), "65%");

    open (1200, 616);
    EXPECT_NEAR (getPaneHeight(), 210, 1);

    // No text may push the pane out of its limits: 99% would leave it 6 pixels, yet it gets 99.
    for (const auto& [text, height] : { std::pair { "nan", 150 }, { "1e99%", 150 }, { "rubbish", 249 }, { "99%", 99 } })
    {
        divider = text;
        open (1200, 616);
        EXPECT_EQ (getPaneHeight(), height) << text;
    }
}

TEST_F (MainEditorShell, OpeningAndResizingChangeNothingInThePatch)
{
    rig.addUnit (gain::ids::type);
    rig.addSource (getModulationRegistry().front()->identifier);
    // Loading leaves an empty history and an unmodified patch, so an undo step or a change found
    // below can only come from the editor.
    reload();
    const auto before = rig.processor.getState().toXmlString();

    open();

    for (const auto size : { 0, 20, 300, 3000 })
        shell->editor.setSize (size, size);

    pumpPending();
    EXPECT_FALSE (rig.undoManager.canUndo());
    EXPECT_FALSE (rig.processor.fileManager.isModified());
    EXPECT_EQ (rig.processor.getState().toXmlString(), before);
}

TEST_F (MainEditorShell, AValueTypedWhileAnotherProgramHasTheKeyboardLandsAsTheEditorCloses)
{
    auto& gain = rig.addUnit (gain::ids::type);
    const auto typeAndClose = [this] (juce::Component& parent, const juce::Identifier& id, const char* text)
    {
        const auto sliders = getShown<Slider> (parent);
        const auto found = std::ranges::find_if (sliders,
                                                 [&] (auto* slider)
                                                 {
                                                     const auto* parameter = slider->getParameter();
                                                     return parameter != nullptr && parameter->paramID == id.toString();
                                                 });
        ASSERT_NE (found, sliders.end()) << id.toString();
        auto& slider = **found;
        // The click lands where the slider's present value lies, so it does not itself ask for
        // another value.
        click ({ slider, slider.getGeometry().getTrackPoint (slider.getNormalisedValue()) });
        typeText (text);
        // Reports the loss of focus that comes when another program takes the keyboard. The text
        // box has to survive it, so that close() finds the number still unconfirmed.
        shell->getPeer()->handleFocusLoss();
        pumpPending();
        ASSERT_NE (findShown<juce::TextEditor> (*shell), nullptr) << id.toString();

        close();
        pumpPending();
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    };

    // A box in the sidebar, which shows its value in a popup, and one in a unit.
    open();
    typeAndClose (find<Sidebar> (*shell), mainIds::morphTime, "3");
    EXPECT_NEAR (Rig::get (rig.processor, mainIds::morphTime), 3.0f, 1.0e-3f);

    open();
    typeAndClose (*unitFrames().front(), gain::ids::gain, "-6");
    EXPECT_NEAR (Rig::get (gain, gain::ids::gain), -6.0f, 1.0e-3f);
}

TEST_F (MainEditorShell, MakesRoomWhenMoreChannelsWidenTheSidebar)
{
    open();
    auto& sidebar = find<Sidebar> (*shell);
    const auto stereoWidth = sidebar.getWidth();

    // The same sidebar grows to the left: its right edge stays at the shell's, and the units area
    // gives up the width.
    rig.prepare (48000.0, 16, 16);
    EXPECT_GT (sidebar.getWidth(), stereoWidth);
    EXPECT_EQ (sidebar.getRight(), shell->getWidth());
    EXPECT_EQ (find<UnitsArea> (*shell).getRight(), sidebar.getX());
}

TEST_F (MainEditorShell, CentresAShortChainAndKeepsItsPlaceInALongOne)
{
    rig.addUnit (play::ids::type);
    open();
    auto& area = find<UnitsArea> (*shell);
    EXPECT_NEAR (unitFrames()[0]->getScreenBounds().getCentreX(), area.getScreenBounds().getCentreX(), 5);

    for (auto count = 0; count < 7; ++count)
        rig.addUnit (play::ids::type);

    auto& view = find<juce::Viewport> (area);
    auto& chain = find<UnitGraphEditor> (area);
    view.setViewPosition (chain.getWidth() / 2, 0);
    // Only the height changes. The chain's width is read again afterwards, so it is the middle of
    // the chain that has to stay put, even if its pixel offset does not.
    shell->setSize (1200, 550);
    EXPECT_NEAR (view.getViewPositionX(), chain.getWidth() / 2, 2);
}

TEST_F (MainEditorShell, AUnitAddedAtTheEndLeavesTheNextInsertButtonInView)
{
    open();
    auto& area = find<UnitsArea> (*shell);
    auto& view = find<juce::Viewport> (area);
    auto& chain = find<UnitGraphEditor> (area);

    for (auto count = 0; count < 4; ++count)
        chain.insertUnit (count, play::ids::type);

    ASSERT_GT (chain.getWidth(), view.getWidth());
    EXPECT_TRUE (view.getViewArea().contains (unitFrames().back()->getBounds()));
    EXPECT_TRUE (view.getViewArea().contains (getShown<Button> (chain, "Insert module here").back()->getBounds()));
}

TEST_F (MainEditorShell, DroppedAudioFilesBecomePlayersWhereTheyLand)
{
    const TemporaryFolder folder;
    const auto path = [&] (auto name) { return folder.getChildFile (name).getFullPathName(); };

    rig.addUnit (gain::ids::type);
    rig.addUnit (gain::ids::type);
    open();

    auto& peer = *shell->getPeer();
    auto& bar = *findAll<DeviceChainDragHandler::MoveTargetBar> (find<UnitsArea> (*shell)).front();
    // 20 pixels left of the second frame, which is in the gap between the two units.
    const auto gap = shell->getLocalPoint (unitFrames()[1], juce::Point (-20, 100));
    const juce::ComponentPeer::DragInfo audio { { path ("one.WAV"), path ("two.flac") }, {}, gap };

    EXPECT_FALSE (peer.handleDragMove ({ { path ("patch.kivtools") }, {}, gap }));
    peer.handleDragExit ({});
    const juce::ComponentPeer::DragInfo take { { path ("take.aifc") }, {}, gap };
    EXPECT_TRUE (peer.handleDragMove (take));
    peer.handleDragExit (take);

    ASSERT_TRUE (peer.handleDragMove (audio));
    EXPECT_TRUE (bar.isVisible());
    peer.handleDragExit (audio);
    EXPECT_FALSE (bar.isVisible());

    peer.handleDragDrop (audio);
    ASSERT_TRUE (pumpUntil ([&] { return unitFrames().size() == 4; }));
    EXPECT_FALSE (bar.isVisible());

    const auto getSource = [&] (int index)
    { return rig.processor.unitGraph.getModule (index).getDocument().getProperty (play::ids::source).toString(); };

    // Each file is an undo step of its own: one undo takes away only the second player, and redo
    // brings it back with its path.
    undo();
    EXPECT_EQ (getNames (unitFrames()), "Gain,Play,Gain");
    redo();
    EXPECT_EQ (getSource (1), path ("one.WAV"));
    EXPECT_EQ (getSource (2), path ("two.flac"));
}
} // namespace kiv::test
