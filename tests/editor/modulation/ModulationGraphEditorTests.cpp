/*
 * Checks the modulation pane of the main editor against the processor's modulation graph: adding,
 * closing, naming, locking and reordering sources, and showing their wires. The helpers take a
 * position and look the frame up again on each call, so an index means the order at that moment
 * and may stand for another source after a move, a removal or a reopening. The naming tests call
 * the window's focus handlers directly to act out another program taking the keyboard.
 */
#include "../MainEditorFixture.h"
#include "modulations/agitation/Description.h"
#include "modulations/control/Description.h"
#include "modulations/peak/Description.h"
#include "units/gain/Description.h"
#include "widgets/controls/ButtonVariants.h"

namespace kiv::test
{
using namespace common;

struct ModulationPane : MainEditorFixture
{
    void add (const ModuleDescription& type)
    {
        click (find<Button> (*shell, "Add modulation"));
        chooseType (type);
    }

    // Lists the sources in the order shown, by type and not by given name: a Control renamed to
    // Macro still reads "Control".
    std::string shownSources() { return getNames (sourceFrames()); }
    ModulationSource& source (size_t index) { return *rig.processor.modulationGraph.getSources().at (index); }
    // The label that shows the name is also the handle the source is dragged by. The cast throws
    // if the dragger is something else, and at() throws if there is no such frame.
    juce::Label& nameOf (size_t index) { return dynamic_cast<juce::Label&> (sourceFrames().at (index)->getDragger()); }
};

TEST_F (ModulationPane, AddsSourcesAtTheEndWithTheSmallestFreeId)
{
    open (500, 700);

    for (const auto* type : getModulationRegistry())
        add (*type);

    EXPECT_EQ (shownSources(), "Agitation,Peak,Control");
    EXPECT_TRUE (isWhollyInView (find<Button> (*shell, "Add modulation")));
    EXPECT_EQ (sourceFrames()[1]->getWidth(), juce::roundToInt (sourceFrames()[1]->getHeight() * 1.2));

    // The three sources have the ids 0, 1 and 2, and closing the middle one frees 1. The new
    // source takes that id but goes to the end of the pane, so id and position part ways.
    click (find<Button> (*sourceFrames()[1], "Disconnect and close"));
    add (agitation::description);
    EXPECT_EQ (shownSources(), "Agitation,Control,Agitation");
    EXPECT_EQ (source (2).getId(), 1);
}

TEST_F (ModulationPane, ClosingAWiredSourceIsOneUndoStep)
{
    // The unit outlives each step of this test, so the reference stays good through the undo and
    // the redo.
    auto& bypass = rig.addUnit (gain::ids::type).getDocument().getParameter<ModulatedParameter> (unitIds::bypass);
    open();
    add (peak::description);
    drag (find<ModulationHandle> (*shell), find<BypassButton> (*unitFrames()[0]));
    ASSERT_EQ (bypass.getNumLinks(), 1);

    click (find<Button> (*shell, "Disconnect and close"));
    EXPECT_EQ (shownSources(), "");
    EXPECT_EQ (bypass.getNumLinks(), 0);

    // One undo has to restore both the source and its link; had closing recorded them apart, one
    // of the two checks below would fail.
    undo();
    EXPECT_EQ (shownSources(), "Peak");
    EXPECT_EQ (bypass.getNumLinks(), 1);

    redo();
    EXPECT_EQ (shownSources(), "");
}

TEST_F (ModulationPane, TheNameRenamesLocksAndMovesItsSource)
{
    rig.addSource (control::description.identifier);
    rig.addSource (peak::description.identifier);
    open();

    click (nameOf (0));
    typeText ("Macro");
    // While the name is being typed, a right click brings up a menu without the source's own
    // entries.
    rightClick (nameOf (0));
    EXPECT_FALSE (getMenuItems().contains ("Lock"));
    dismissMenus();
    // False keeps the typed text; true would discard it.
    nameOf (0).hideEditor (false);
    EXPECT_EQ (lastStep(), "rename Modulation 1 (Control) to Macro");
    undo();
    EXPECT_EQ (nameOf (0).getText(), "");
    redo();

    rightClick (nameOf (0));
    ASSERT_TRUE (chooseMenuItem ("Lock"));
    pumpPending();
    EXPECT_TRUE (source (0).getModuleDocument().isLocked());
    reload();
    EXPECT_EQ (nameOf (0).getText(), "Macro");
    click (find<ModuleLockButton> (*sourceFrames()[0]));
    EXPECT_EQ (lastStep(), "unlock Control");

    const Place end (find<Button> (*shell, "Add modulation"));
    // Dragging the frame by its body moves nothing, though it ends at the same place that reorders
    // the sources when the name is dragged there.
    drag ({ *sourceFrames()[0], 40.0f, 2.0f }, end);
    EXPECT_EQ (shownSources(), "Control,Peak");

    pressMouse (nameOf (0));
    moveMouse (end);
    // Escape calls the drag off while the button is still down, so the release over the end of the
    // pane must not move the source.
    EXPECT_TRUE (pressKey (juce::KeyPress::escapeKey));
    releaseMouse();
    EXPECT_EQ (shownSources(), "Control,Peak");

    drag (nameOf (0), end);
    EXPECT_EQ (shownSources(), "Peak,Control");
    // The press that began the drag must not also open the name for typing. The source is looked
    // up at index 1, where it has just landed.
    EXPECT_FALSE (nameOf (1).isBeingEdited());
    undo();
    EXPECT_EQ (shownSources(), "Control,Peak");
}

TEST_F (ModulationPane, ANameTypedWhileAnotherProgramHasTheKeyboardForAMomentLands)
{
    rig.addSource (control::description.identifier);
    open();
    auto& window = *shell->getPeer();

    click (nameOf (0));
    typeText ("Ma");
    // Only the window is told of the loss. The box must stay open and keep "Ma", so that "cro"
    // completes the same word and the whole name is one step.
    window.handleFocusLoss();
    pumpPending();
    ASSERT_TRUE (nameOf (0).isBeingEdited());

    window.handleFocusGain();
    typeText ("cro");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (nameOf (0).getText(), "Macro");
    EXPECT_EQ (lastStep(), "rename Modulation 1 (Control) to Macro");

    // A host that took the keyboard at the press, before the box opened, gives it back to the label, as the plug-in's
    // claim on the keyboard does; it reaches the box.
    click (nameOf (0));
    window.handleFocusLoss();
    pumpPending();
    nameOf (0).grabKeyboardFocus();
    typeText ("Wobble");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (nameOf (0).getText(), "Wobble");
    // A source with a name is called by it; before the first rename the step said "Modulation 1
    // (Control)".
    EXPECT_EQ (lastStep(), "rename Macro to Wobble");
}

TEST_F (ModulationPane, ANameLeftOpenWhileTheKeyboardIsAwayEndsAtAClickGoesWithItsSourceAndLandsAsTheEditorCloses)
{
    rig.addSource (control::description.identifier);
    rig.addSource (peak::description.identifier);
    open();
    // Leaves the name box open with text in it and the window without focus. Nothing gives the
    // focus back here; the caller decides how the keyboard returns.
    const auto leaveOpenWithTheKeyboardAway = [this] (const char* typed)
    {
        click (nameOf (0));
        typeText (typed);
        shell->getPeer()->handleFocusLoss();
        pumpPending();
        ASSERT_TRUE (nameOf (0).isBeingEdited());
    };

    // Coming back with a click elsewhere in the pane renames it as one step.
    leaveOpenWithTheKeyboardAway ("Macro");
    click ({ *sourceFrames()[1], 40.0f, 2.0f });
    pumpPending();
    EXPECT_FALSE (nameOf (0).isBeingEdited());
    EXPECT_EQ (shownSources(), "Control,Peak");
    EXPECT_EQ (lastStep(), "rename Modulation 1 (Control) to Macro");
    // One undo leads back to the empty name, so the click elsewhere recorded the typing once.
    undo();
    EXPECT_EQ (source (0).getNameValue().toString(), "");
    redo();

    // A source removed while its name is open, as a host's preset does, takes the box with it, and the keyboard
    // coming back renames no other source.
    leaveOpenWithTheKeyboardAway ("Gone");
    rig.processor.modulationGraph.getModules().removeModule (0);
    pumpPending();
    // A label is modal while it is edited, so a box left behind would show up here and go on
    // blocking input.
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (shownSources(), "Peak");
    // Kept for comparison: if the late typing renamed the source that has moved up to index 0, the
    // last step would differ.
    const auto removal = lastStep();
    shell->getPeer()->handleFocusGain();
    typeText ("Stale");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_EQ (source (0).getNameValue().toString(), "");
    EXPECT_EQ (lastStep(), removal);

    // The editor closed with the box open keeps what was typed, as losing the focus would, and leaves nothing
    // holding the keyboard.
    leaveOpenWithTheKeyboardAway ("Late");
    close();
    pumpPending();
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    // Peak is now the first in the pane but still "Modulation 2", since the number does not follow
    // the position.
    EXPECT_EQ (lastStep(), "rename Modulation 2 (Peak) to Late");
    open();
    EXPECT_FALSE (nameOf (0).isBeingEdited());
    EXPECT_EQ (nameOf (0).getText(), "Late");
}

TEST_F (ModulationPane, ShowsAllWiresFromTheMomentItOpens)
{
    auto& wireView = rig.processor.wireViewManager;
    // The wire and the setting both exist before the editor does, so the first picture has to come
    // from their state and not from a change notice.
    Rig::wire (rig.addSource (peak::description.identifier), rig.addUnit (gain::ids::type), unitIds::bypass);
    pumpPending();
    wireView.setShowAllWires (true);

    open();
    EXPECT_EQ (getShown<ModulationWire> (*shell).size(), 1u);
    reload();
    EXPECT_EQ (getShown<ModulationWire> (*shell).size(), 1u);

    wireView.setShowAllWires (false);
    EXPECT_TRUE (getShown<ModulationWire> (*shell).empty());
    // A preview shows the wires although the lasting setting is off.
    wireView.previewWires (true);
    EXPECT_EQ (getShown<ModulationWire> (*shell).size(), 1u);
}
} // namespace kiv::test
