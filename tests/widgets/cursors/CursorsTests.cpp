/*
 * Checks the field as a whole: adding, selecting, removing, placing the satellite buttons and
 * driving the graduations around it. The base fixture is used directly, so no voice is active
 * until a test clicks or calls activate(). Clicks on free space add a voice and clicks on a thumb
 * select, so the tests also check the history, where plain selecting must leave no step. Undo is
 * expected to bring back values, wires and visibility together.
 */
#include "widgets/cursors/CursorsFixture.h"
#include "widgets/cursors/CursorsGraduations.h"
#include "widgets/graduations/GraduationLayout.h"

namespace kiv::test
{
using testing::ElementsAre;
using testing::IsEmpty;

using CursorsTest = CursorsFixture;

TEST_F (CursorsTest, AClickAddsTheFirstInactiveVoiceInOneStep)
{
    // Unlike the default of 0.5, so that it shows whether adding resets the voice and whether undo
    // restores the old size.
    size (0).setValueNotifyingHost (0.9f);
    history.clearUndoHistory();

    click (spot (0.3f, 0.6f));
    // Ctrl adds the voice at the bottom, with a gain of 0 and not the 0.6 under the pointer.
    click (spot (0.8f, 0.6f), ctrl);
    click (find<Button> (getPanel(), "Add"), ctrl);
    EXPECT_THAT (xs(), areNear (0.3f, 0.8f, 0.0f));
    EXPECT_THAT (ys(), areNear (0.6f, 0.0f, 0.0f));
    EXPECT_THAT (sizes(), areNear (0.5f, 0.5f, 0.5f));
    EXPECT_EQ (getSelected(), Voices { 2 });
    // The newest step comes first.
    EXPECT_THAT (getSteps(), ElementsAre ("add Shifter 3", "add Shifter 2", "add Shifter 1"));

    while (history.undo())
        ;

    EXPECT_TRUE (field->getVisibleCursors().isEmpty());
    EXPECT_FALSE (cursor (0).getSatelliteButton()->isVisible());
    EXPECT_THAT (getSelected(), IsEmpty());
    EXPECT_NEAR (size (0).getValue(), 0.9f, 0.001f);
}

TEST_F (CursorsTest, TheGhostShowsOnlyWhereAClickWouldAdd)
{
    const auto& ghost = *findAll<Cursors::GhostCursor> (*field).front();
    // In the left margin, so the ghost is held at the edge of the value area, at 70.
    moveMouse ({ *field, 20.0f, 100.0f });
    EXPECT_TRUE (ghost.isVisible());
    EXPECT_EQ (ghost.getBounds().getCentre(), juce::Point (70, 100));

    moveMouse ({ *field, 200.0f, 100.0f }, ctrl);
    // With ctrl it sits on the bottom edge at 300, where the click would add the voice.
    EXPECT_EQ (ghost.getBounds().getCentre(), juce::Point (200, 300));

    // The pointer rests here; the ghost has to react to the key alone.
    changeModifiers (alt);
    EXPECT_FALSE (ghost.isVisible());
    changeModifiers (0);
    EXPECT_TRUE (ghost.isVisible());

    // Every voice is in use and none lies where the click goes, so nothing is left to add.
    activate (std::vector<Point> (pitch::numShifters, { 0.9f, 0.1f }));
    click (spot (0.3f, 0.6f));
    EXPECT_FALSE (ghost.isVisible());
    EXPECT_FALSE (find<Button> (getPanel(), "Add").isEnabled());
    EXPECT_THAT (getSteps(), IsEmpty());
}

TEST_F (CursorsTest, ClicksSelect)
{
    struct Case
    {
        int voice;
        Modifiers modifiers;
        Voices expected;
    };

    activateThree();

    // Each case starts from voices 0 and 1. Shift only adds, ctrl toggles, and the right button
    // keeps a selection that already contains the cursor, so that a menu can apply to all of it.
    for (const auto& [voice, modifiers, expected] :
         { Case { 2, 0, { 2 } }, Case { 2, shift, { 0, 1, 2 } }, Case { 2, ctrl, { 0, 1, 2 } }, Case { 1, 0, { 1 } },
           Case { 1, shift, { 0, 1 } }, Case { 1, ctrl, { 0 } }, Case { 1, rightButton, { 0, 1 } } })
    {
        select ({ 0, 1 });
        click (thumb (voice), modifiers);
        EXPECT_EQ (getSelected(), expected) << voice << " with " << modifiers;
    }

    // With alt a click on free space clears the selection without adding a voice.
    click (spot (0.9f, 0.1f), alt);
    EXPECT_THAT (getSelected(), IsEmpty());
    EXPECT_FALSE (pressKey ('A', ctrl | shift));
    EXPECT_TRUE (pressKey ('A', ctrl));
    EXPECT_EQ (getSelected(), (Voices { 0, 1, 2 }));
    EXPECT_THAT (getSteps(), IsEmpty());
}

TEST_F (CursorsTest, ClicksGoThroughAPile)
{
    activate (std::vector<Point> (3, { 0.5f, 0.5f }));

    // The topmost comes first, and after the lowest it starts again at the top.
    for (const auto expected : { 2, 1, 0, 2 })
    {
        click (thumb (0));
        EXPECT_EQ (getSelected(), Voices { expected });
    }

    // The next one is counted from the current selection: below voice 1 comes 0, while counting
    // from the last click on 2 would give 1.
    select ({ 1 });
    click (thumb (0));
    EXPECT_EQ (getSelected(), Voices { 0 });
}

TEST_F (CursorsTest, TheLassoTakesTheHalosThatItTouches)
{
    activateThree();
    const auto corner = Place (*field, 5.0f, 295.0f);

    // The halo's radius is 18.
    drag (corner, thumb (1).movedBy (-14.0f, 14.0f));
    EXPECT_EQ (getSelected(), Voices { 0 });
    drag (corner, thumb (1).movedBy (-12.0f, 12.0f));
    EXPECT_EQ (getSelected(), (Voices { 0, 1 }));

    // The lasso covers voices 1 and 2. Ctrl toggles them, so 1 leaves and 2 joins; shift below
    // only adds.
    drag (spot (0.95f, 0.95f), thumb (1), ctrl);
    EXPECT_THAT (getSelected(), testing::UnorderedElementsAre (0, 2));
    drag (spot (0.95f, 0.95f), thumb (1), shift);
    EXPECT_THAT (getSelected(), testing::UnorderedElementsAre (0, 1, 2));
    EXPECT_EQ (field->getVisibleCursors().size(), 3);
}

TEST_F (CursorsTest, RemovingResetsAndUnwiresInOneStep)
{
    activateThree();
    wire (macro, dynamic_cast<ModulatedParameter&> (x (0)));
    // The satellite's parameter is wired and switched on as well, since removing has to cover more
    // than the three axes.
    wire (macro, dynamic_cast<ModulatedParameter&> (freeze (1)));
    freeze (1).setValueNotifyingHost (1.0f);

    const std::vector<std::function<void()>> waysToRemove { [] { pressKey (juce::KeyPress::backspaceKey); },
                                                            [this] { click (find<Button> (getPanel(), "Delete")); } };

    for (const auto& remove : waysToRemove)
    {
        select ({ 0, 1 });
        EXPECT_FALSE (pressKey (juce::KeyPress::backspaceKey, shift));
        remove();
        EXPECT_EQ (field->getVisibleCursors(), juce::Array { &cursor (2) });
        EXPECT_THAT (xs(), areNear (0.0f, 0.0f, 0.7f));
        EXPECT_FALSE (freeze (1).isOn());
        EXPECT_TRUE (macro.getLinks().empty());
        EXPECT_EQ (history.getUndoDescription(), "remove selected cursors");

        // Restores the voices and both links, which the second way of removing then starts from.
        history.undo();
        EXPECT_EQ (field->getVisibleCursors().size(), 3);
        EXPECT_THAT (xs(), areNear (0.2f, 0.5f, 0.7f));
        EXPECT_EQ (macro.getLinks().size(), 2u);
    }

    doubleClick (thumb (2));
    EXPECT_FALSE (cursor (2).getActiveParameter()->isOn());
}

TEST_F (CursorsTest, SatellitesGiveWayToThumbsEdgesAndEachOther)
{
    activate ({ { 0.5f, 0.5f }, { 0.58f, 0.5f }, { 1.0f, 0.9f }, { 1.0f, 0.9f } });
    // Voices 0 and 1 are 40 pixels apart, so a button 39 to the inner side would cover the other
    // thumb, and each takes the outer side. The last two share a place on the right edge: the
    // first goes left, and the other moves to the diagonal, where 27.6 both ways is again 39.
    const std::array<Point, 4> offsets { { { -39.0f, 0.0f }, { 39.0f, 0.0f }, { -39.0f, 0.0f }, { -27.6f, 27.6f } } };

    for (auto voice = 0; const auto offset : offsets)
    {
        const auto centre = cursor (voice).getSatelliteButton()->getBounds().toFloat().getCentre();
        EXPECT_LT (centre.getDistanceFrom (cursor (voice).getThumbCentre() + offset), 1.0f) << voice;
        ++voice;
    }
}

TEST_F (CursorsTest, SatellitesToggleTheSelectionAndShowTheVoicesOwnState)
{
    activateThree();
    select ({ 0, 1 });
    auto& satellite = *cursor (0).getSatelliteButton();
    const auto getStates = [this] { return std::vector { freeze (0).isOn(), freeze (1).isOn(), freeze (2).isOn() }; };

    click (satellite);
    EXPECT_THAT (getStates(), ElementsAre (true, true, false));
    // Alt limits the click to the satellite's own voice.
    click (satellite, alt);
    EXPECT_THAT (getStates(), ElementsAre (false, true, false));
    click (find<SatelliteButton> (getPanel()));
    // Each selected voice is inverted by itself and not set to a common state: off and on become
    // on and off.
    EXPECT_THAT (getStates(), ElementsAre (true, false, false));
    EXPECT_EQ (getSteps().size(), 3u);

    EXPECT_FALSE (satellite.getExternalState());
    // The value alone does not reach the button; the notification makes it read the new state.
    frozen = true;
    frozenNotifier.notify();
    EXPECT_TRUE (pumpUntil ([&] { return satellite.getExternalState(); }));
}

TEST_F (CursorsTest, TheIndicatorsFollowTheActiveField)
{
    // Lies over the first field and shares its parameters, but has the third axis in place of y.
    const auto second = makeField();
    const auto named = [] (juce::String name) { return [name] (float at) { return name + juce::String (at, 1); }; };
    const GraduationComponent::Settings vertical { .horizontal = false, .reversed = true, .text = { .show = true } };
    CursorsGraduations axes (*field, {}, named ("x"), vertical, named ("y"),
                             CursorsGraduations::Secondary { named ("z"), second.get(), vertical });
    axes.setBounds (field->getValueArea());

    const auto pointAt = [&] (Cursors& shown, Point point)
    {
        // The fields overlap, so the wanted one goes to the front while the pointer is away, and
        // the move then enters it afresh.
        moveMouseAway();
        shown.toFront (false);
        moveMouse ({ shown, point });
        juce::StringArray texts;

        for (const auto* indicator : findAll<GraduationValueIndicator> (axes))
            if (indicator->isVisible())
                texts.add (indicator->getText());

        return texts.joinIntoString (" ");
    };

    activateThree();
    // A point in the margin counts as the nearest edge, so x reads 0.0.
    EXPECT_EQ (pointAt (*field, { 10.0f, 0.0f }), "x0.0 y1.0");
    EXPECT_EQ (pointAt (*second, { 520.0f, 270.0f }), "");

    axes.setSecondaryActive (true);
    // (520 - 70) / 500 is 0.9 and 1 - 270 / 300 is 0.1.
    EXPECT_EQ (pointAt (*second, { 520.0f, 270.0f }), "x0.9 z0.1");
    EXPECT_EQ (pointAt (*field, { 520.0f, 270.0f }), "");
    EXPECT_LT (axes.graduations.yAxis.getAlpha(), axes.graduations.thirdAxis->getAlpha());

    // The inactive axis is only dimmed: it keeps its numbers.
    const auto numbered = [] (GraduationComponent& axis) { return ! GraduationLayout (axis).numbers.empty(); };
    EXPECT_NEAR (axes.graduations.yAxis.getAlpha(), 26.0f / 255.0f, 1.0e-6f);
    EXPECT_TRUE (numbered (axes.graduations.yAxis));
    EXPECT_TRUE (numbered (*axes.graduations.thirdAxis));

    axes.setSecondaryActive (false);
    EXPECT_NEAR (axes.graduations.thirdAxis->getAlpha(), 26.0f / 255.0f, 1.0e-6f);
    EXPECT_TRUE (numbered (axes.graduations.yAxis));
    EXPECT_TRUE (numbered (*axes.graduations.thirdAxis));
    // The pointer is inside the halo, 17 pixels below the centre, where its own height would read
    // 0.7. The indicator shows the cursor's value of 0.8.
    EXPECT_EQ (pointAt (*field, cursor (2).getThumbCentre().translated (0.0f, 17.0f)), "x0.7 y0.8");
}
} // namespace kiv::test
