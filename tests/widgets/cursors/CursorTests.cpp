/*
 * Drives cursors in the field with mouse, wheel, keys and wires, and checks parameters, gestures
 * and undo steps. Each test starts with voices at (0.2, 0.2), (0.5, 0.5) and (0.7, 0.8), size 0.5
 * and an empty history. Gestures act on one cursor and reach the others through the field's
 * selection, so most tests call select() before they press. Positions come from spot() and
 * thumb(), where 500 pixels make up the range across and 300 the range upwards.
 */
#include "widgets/CommandIds.h"
#include "widgets/controls/Elastic.h"
#include "widgets/cursors/CursorsFixture.h"

namespace kiv::test
{
using testing::ElementsAre;

namespace
{
struct CursorTest : CursorsFixture
{
    CursorTest() { activateThree(); }

    // Either axis counts, since a glide may run along just one of them.
    bool isGliding (int voice) const { return x (voice).getElasticRate() > 0.0f || y (voice).getElasticRate() > 0.0f; }
};
} // namespace

TEST_F (CursorTest, ADragMovesTheSelectionInOneStepAndKeepsItsShapeBeyondTheEdge)
{
    select ({ 0, 1 });
    pressMouse (thumb (1));
    // The second voice moves by -0.4, which would put the first at -0.2; it waits at 0 and regains
    // its distance of 0.3 once the drag turns back.
    moveMouse (spot (0.1f, 0.5f));
    EXPECT_THAT (xs(), areNear (0.0f, 0.1f, 0.7f));

    moveMouse (spot (0.6f, 0.7f));
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.3f, 0.6f, 0.7f));
    EXPECT_THAT (ys(), areNear (0.4f, 0.7f, 0.8f));
    EXPECT_EQ (getSelected(), (Voices { 0, 1 }));
    // The step is named after the cursor under the pointer, not after the whole selection.
    EXPECT_THAT (getSteps(),
                 ElementsAre ("drag " + x (1).getQualifiedName() + "/" + y (1).getQualifiedName() + " cursor"));

    history.undo();
    EXPECT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
    // The thumb must follow the undo as well: a left margin of 70 plus 0.5 * 500 is 320.
    EXPECT_NEAR (cursor (1).getThumbCentre().x, 320.0f, 0.01f);
}

TEST_F (CursorTest, ShiftInMidDragMakesNoSelectedCursorJump)
{
    select ({ 0, 1 });
    pressMouse (thumb (1));
    moveMouse (spot (0.6f, 0.5f));
    // Only one pixel further, so any larger change would come from pressing shift itself.
    moveMouse (spot (0.602f, 0.5f), shift);
    EXPECT_THAT (xs(), areNear (0.3f, 0.6f, 0.7f));

    // With shift the pointer counts for a twentieth: 0.2 across adds 0.01, and letting go of shift
    // keeps that offset.
    moveMouse (spot (0.802f, 0.5f), shift);
    moveMouse (spot (0.804f, 0.5f));
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.31f, 0.61f, 0.7f));
}

TEST_F (CursorTest, AltLocksToTheAxisThatMostEventsRanAlong)
{
    const auto start = thumb (1);
    pressMouse (start, alt);
    // Equally far along both axes, so there is nothing to decide yet and the cursor moves freely:
    // 30 of 300 pixels add 0.1 to y.
    moveMouse (start.movedBy (30.0f, -30.0f), alt);
    EXPECT_EQ (cursor (1).getThumb().getAxisLock(), AxisSnap::Lock::undecided);
    EXPECT_NEAR (y (1).getValue(), 0.6f, 0.004f);

    // The first of these moves runs mainly downwards, by 20 pixels against 1; the other twenty run
    // purely sideways and outvote it.
    for (auto event = 0; event < 21; ++event)
        moveMouse (start.movedBy (31.0f + float (event), -10.0f), alt);

    // One long vertical move does not turn the lock, as events are counted and not distances. Y
    // returns to its value at the press, while x follows the pointer: 0.5 + 10 / 500.
    moveMouse (start.movedBy (10.0f, -90.0f), alt);
    EXPECT_EQ (cursor (1).getThumb().getAxisLock(), AxisSnap::Lock::horizontal);
    EXPECT_NEAR (x (1).getValue(), 0.52f, 0.004f);
    EXPECT_NEAR (y (1).getValue(), 0.5f, 0.004f);

    // Without alt the lock is dropped, and y catches up with the pointer: 0.5 + 90 / 300.
    moveMouse (start.movedBy (11.0f, -90.0f));
    EXPECT_EQ (cursor (1).getThumb().getAxisLock(), AxisSnap::Lock::none);
    EXPECT_NEAR (y (1).getValue(), 0.8f, 0.004f);
    releaseMouse();
}

TEST_F (CursorTest, AGlideIsOneStepAndStopsForEveryDraggedCursor)
{
    // Each way must stop the follower as well as the pressed cursor. The last two leave the button
    // down, so the loop releases it afterwards.
    const std::map<std::string, std::function<void()>> waysToStop { { "release", [] { releaseMouse (ctrl); } },
                                                                    { "CTRL let go", [this] { changeModifiers (0); } },
                                                                    { "a plain move",
                                                                      [this] { moveMouse (spot (0.15f, 0.5f)); } } };

    unit.getGlobals().morphTime = 1.0f;

    for (const auto& [name, stop] : waysToStop)
    {
        SCOPED_TRACE (name);
        select ({ 0, 1 });
        pressMouse (thumb (1), ctrl);
        moveMouse (spot (0.1f, 0.5f), ctrl);
        // Ctrl sets only targets; the values have not moved until the audio side runs.
        EXPECT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
        EXPECT_NEAR (x (0).getElasticTarget(), -0.2f, 0.004f);
        EXPECT_NE (findShown<Elastic> (root), nullptr);

        rig.settle (0.2);
        // The distance left shrinks exponentially with the morph time of 1: after 0.2 seconds 0.4
        // * 0.819 remains, which gives about 0.43.
        EXPECT_NEAR (x (1).getValue(), 0.1f + 0.4f * std::exp (-0.2f), 0.01f);
        // The thumbs follow later, on the message thread. The first voice is then near 0.13, that
        // is at pixel 134.
        EXPECT_TRUE (pumpUntil ([this] { return cursor (0).getThumbCentre().x < 150.0f; }));

        stop();
        EXPECT_FALSE (isGliding (0) || isGliding (1));
        EXPECT_EQ (findShown<Elastic> (root), nullptr);

        if (name != "release")
            releaseMouse();

        EXPECT_EQ (getSteps().size(), 1u);
        history.undo();
        // An assertion, because the next round starts from these values.
        ASSERT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
    }
}

TEST_F (CursorTest, ExactlyTheGesturesThatWereBegunAreEnded)
{
    const GestureCounter follower (x (0)), pressed (x (1)), latecomer (x (2));
    select ({ 0, 1 });
    pressMouse (thumb (1));
    // The dragged cursors are fixed at the press. The first voice still follows although it is no
    // longer selected, and the third does not join in.
    select ({ 1, 2 });
    moveMouse (spot (0.6f, 0.5f));
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.3f, 0.6f, 0.7f));

    // Deleted under the pointer, and then closed under it.
    pressMouse (thumb (1));
    pressKey (juce::KeyPress::deleteKey);
    // The drag is over once its cursor is removed, so this move must not write to the reset voice.
    moveMouse (spot (0.9f, 0.5f));
    releaseMouse();
    EXPECT_THAT (xs(), areNear (0.3f, 0.0f, 0.0f));

    pressMouse (thumb (0));
    // From here on cursor(), x() and thumb() may not be called, as they go through the field. The
    // counters watch parameters that belong to the unit and outlive it.
    field.reset();
    releaseMouse();

    for (const auto* counter : { &follower, &pressed, &latecomer })
        EXPECT_EQ (counter->begun, counter->ended);
}

TEST_F (CursorTest, TheWheelSizesTheSelectionInOneStep)
{
    select ({ 0, 1 });
    // Without alt, and with no button held, the wheel leaves sizes alone.
    turnWheel (thumb (1), 0.2f);
    EXPECT_THAT (sizes(), areNear (0.5f, 0.5f, 0.5f));

    const GestureCounter gestures (size (0));
    turnWheel (thumb (1), 0.2f, alt);
    EXPECT_THAT (sizes(), areNear (0.6f, 0.6f, 0.5f));
    EXPECT_THAT (getSteps(), ElementsAre ("change Pitch parameter from mouse wheel"));
    // The halo grows from one to five thumb diameters over the range: 12 * (1 + 4 * 0.6) is 40.8.
    EXPECT_NEAR (cursor (0).getThumb().getHaloDiameter(), 12.0f * (1.0f + 4.0f * 0.6f), 0.01f);
    // A wheel has no release, so its gesture ends only after a while.
    EXPECT_TRUE (pumpUntil ([&] { return gestures.ended == 1; }));

    // The wheel over a cursor outside the selection selects that one first, and the size stops at
    // 1.
    turnWheel (thumb (2), 3.0f, alt);
    EXPECT_THAT (sizes(), areNear (0.6f, 0.6f, 1.0f));
    EXPECT_EQ (getSelected(), Voices { 2 });
}

TEST_F (CursorTest, KeysStepInsideTheRange)
{
    click (thumb (2));
    pressKey (juce::KeyPress::leftKey);
    pressKey (juce::KeyPress::rightKey, shift);
    pressKey ('-');
    pressKey ('+', shift);
    // A plain step is 0.05 and a fine one 0.0025: 0.7 - 0.05 + 0.0025 across, and 0.5 - 0.05 +
    // 0.0025 for the size.
    EXPECT_NEAR (x (2).getValue(), 0.6525f, 1.0e-4f);
    EXPECT_NEAR (size (2).getValue(), 0.4525f, 1.0e-4f);

    // Six steps from 0.8 would reach 1.1. The excess is dropped and not remembered, so one step
    // down gives 0.95.
    for (auto step = 0; step < 6; ++step)
        pressKey (juce::KeyPress::upKey);

    pressKey (juce::KeyPress::downKey);
    EXPECT_NEAR (y (2).getValue(), 0.95f, 1.0e-4f);
}

TEST_F (CursorTest, TheSizeKeysStepWithOrWithoutShiftAndLeaveTheZoomKeysToTheEditor)
{
    // Stands in for the editor and records which commands reach it.
    struct ZoomCommands final : juce::ApplicationCommandTarget
    {
        ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
        void getAllCommands (juce::Array<juce::CommandID>& ids) override
        {
            ids = { commands::zoomIn, commands::zoomOut };
        }

        void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
        {
            info.setInfo ("Zoom", {}, {}, 0);
            info.addDefaultKeypress (id == commands::zoomIn ? '=' : '-', juce::ModifierKeys::commandModifier);
        }

        bool perform (const InvocationInfo& invocation) override
        {
            invoked.push_back (invocation.commandID);
            return true;
        }

        std::vector<juce::CommandID> invoked;
    } zoom;

    juce::ApplicationCommandManager commandManager;
    commandManager.registerAllCommandsForTarget (&zoom);
    commandManager.setFirstCommandTarget (&zoom);
    // Key presses travel from the focused cursor up to the field, so the commands get only what
    // the cursor declines.
    field->addKeyListener (commandManager.getKeyMappings());

    click (thumb (2));
    ASSERT_TRUE (cursor (2).hasKeyboardFocus (true));

    // The character chooses the step and shift does not: = and - move by 0.05, + and _ by 0.0025.
    // The eight steps add up to nothing, so the size ends at 0.5.
    const std::tuple<juce::KeyPress, float> steps[] {
        { { '=', 0, '=' }, 0.55f },       { { '=', shift, '=' }, 0.6f },   { { '+', shift, '+' }, 0.6025f },
        { { '+', 0, '+' }, 0.605f },      { { '-', shift, '-' }, 0.555f }, { { '-', 0, '-' }, 0.505f },
        { { '_', shift, '_' }, 0.5025f }, { { '_', 0, '_' }, 0.5f },
    };

    for (const auto& [key, expected] : steps)
    {
        EXPECT_TRUE (cursor (2).keyPressed (key)) << key.getTextDescription();
        EXPECT_NEAR (size (2).getValue(), expected, 1.0e-4f) << key.getTextDescription();
    }

    pressKey ('=', ctrl);
    pressKey ('-', ctrl);
    // No command is registered for this one, and the cursor must decline it too.
    pressKey ('=', ctrl | shift);
    EXPECT_EQ (zoom.invoked, (std::vector { commands::zoomIn, commands::zoomOut }));

    for (const auto modifiers : { ctrl, alt, ctrl | shift, ctrl | alt })
        for (const auto character : { '=', '+', '-', '_' })
            EXPECT_FALSE (cursor (2).keyPressed ({ character, modifiers, 0 })) << character << " " << modifiers;

    EXPECT_NEAR (size (2).getValue(), 0.5f, 1.0e-4f);
    // The command manager is local and goes before the field does, so the field must not keep its
    // key mappings.
    field->removeKeyListener (commandManager.getKeyMappings());
}

TEST_F (CursorTest, AKeyIsAStepOfItsOwnButDoesNotSplitADragAndNorDoesTheWheel)
{
    pressMouse (thumb (1));
    moveMouse (spot (0.6f, 0.5f));
    pressKey ('=');
    // While the button is held the wheel needs no alt. The key adds 0.05 and the wheel 0.1, so the
    // size becomes 0.65.
    turnWheel (thumb (1), 0.2f);
    moveMouse (spot (0.65f, 0.5f));
    releaseMouse();
    EXPECT_THAT (sizes(), areNear (0.5f, 0.65f, 0.5f));
    EXPECT_EQ (getSteps().size(), 1u);

    pressKey (juce::KeyPress::leftKey);
    EXPECT_EQ (history.getUndoDescription(), "move " + x (1).getQualifiedName() + " cursor");
    // Takes back just the key's step from 0.65 to 0.6; the next undo covers the drag with its key
    // and wheel together.
    history.undo();
    EXPECT_THAT (xs(), areNear (0.2f, 0.65f, 0.7f));

    history.undo();
    EXPECT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
    EXPECT_THAT (sizes(), areNear (0.5f, 0.5f, 0.5f));
}

TEST_F (CursorTest, AnAreaWithoutRoomChangesNothing)
{
    // The left margin of 70 uses up the whole width, so there is no value area to convert a
    // position with.
    field->setSize (70, 200);
    cursor (1).setPosition ({ 10.0f, 10.0f }, true, false);
    cursor (1).setPosition ({ 10.0f, 10.0f }, false, true);
    EXPECT_THAT (ys(), areNear (0.2f, 0.5f, 0.8f));
    EXPECT_FALSE (isGliding (1));
}

TEST_F (CursorTest, AWireDroppedOnOneReachesTheSelectionInOneStep)
{
    select ({ 0, 1 });
    drag (*handle, thumb (1));
    // Two selected cursors with three axes each: x, y and size.
    EXPECT_EQ (macro.getLinks().size(), 6u);
    EXPECT_EQ (dynamic_cast<ModulatedParameter&> (size (0)).getNumLinks(), 1);
    history.undo();
    EXPECT_TRUE (macro.getLinks().empty());

    // Resting on a thumb singles it out.
    pressMouse (*handle);
    // The wire is still held here, so the selection must change before the release for the links
    // to go to the third voice alone.
    moveMouse (thumb (2));
    EXPECT_TRUE (pumpUntil ([this] { return getSelected() == Voices { 2 }; }));
    releaseMouse();
    EXPECT_EQ (macro.getLinks().size(), 3u);
}
} // namespace kiv::test
