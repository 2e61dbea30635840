/*
 * Clicks, holds and right-clicks buttons in a simulated window and checks the parameters, undo
 * steps, menus and pixels that result. Switches are bound to the macro's parameters by identifier,
 * while plain buttons work through callbacks. Edits travel from the button to its parameter as
 * named steps in the shared history, and parameter changes travel back to the button. Groups and
 * the undo and redo buttons build on both directions.
 */
#include "widgets/ControlsFixture.h"
#include "widgets/Icons.h"
#include "widgets/controls/ButtonGroup.h"
#include "widgets/controls/ButtonVariants.h"
#include "widgets/controls/UndoRedoButtons.h"

namespace kiv::test
{
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
struct ButtonTest : ControlsFixture
{
    std::unique_ptr<Button> showSwitch (const juce::Identifier& id, int x, Button::Settings settings = {})
    {
        // The fixed y and size let two switches stand side by side when their x differs by more
        // than 40.
        return show<Button> ({ x, 150, 40, 40 }, macro.getDocument(), id, settings, icons::loop());
    }

    FloatParameter& polyadic = macro.getDocument().getParameter ("polyadic");
    const juce::String toggleStep = "toggle " + running.getQualifiedName();
};

// Two bars at right angles make the off and on images distinguishable by a single pixel each.
Button::Image makeBar (juce::Rectangle<float> bounds)
{
    juce::Path bar;
    bar.addRectangle (bounds);
    return makeDrawable (bar);
}
} // namespace

TEST_F (ButtonTest, AClickIsOneNamedStepAndTheButtonFollowsItsParameter)
{
    const auto button = showSwitch ("run", 50);
    EXPECT_TRUE (button->getToggleState());

    click (*button);
    EXPECT_FALSE (running.isOn());
    EXPECT_THAT (getSteps(), ElementsAre (toggleStep + " off"));

    history.undo();
    EXPECT_TRUE (button->getToggleState());
    // Following the undo must not write to the parameter as a new step, since that would clear
    // what can be redone.
    EXPECT_TRUE (history.canRedo());

    // A silent change makes no step, and the button catches up only after messages have run.
    running.setValueSilently (0.0f);
    EXPECT_TRUE (pumpUntil ([&] { return ! button->getToggleState(); }));
    EXPECT_THAT (getSteps(), IsEmpty());
}

TEST_F (ButtonTest, AMomentaryOneIsOnWhileItIsHeld)
{
    running.setValueSilently (0.0f);
    auto button = showSwitch ("run", 50, Button::Settings::standard().asMomentary());

    // Pressed again before the first release takes effect.
    click (*button);
    pressMouse (*button);
    // Long enough for the first click's delayed release to arrive, which must not switch off the
    // second press.
    pumpFor (std::chrono::milliseconds (60));
    EXPECT_TRUE (running.isOn());

    releaseMouse();
    ASSERT_TRUE (pumpUntil ([&] { return ! running.isOn(); }));
    // Steps are listed newest first. The newest is the press, so letting go adds no step of its
    // own.
    EXPECT_EQ (getSteps().at (0), toggleStep + " on");
    history.undo();
    // The value was already off after the release, and undoing the press must not switch it on
    // again.
    EXPECT_FALSE (running.isOn());

    button->setEnabled (false);
    click (*button);
    EXPECT_FALSE (running.isOn());

    button->setEnabled (true);
    pressMouse (*button);
    // Destroying a held button has to let go of its parameter, as no release will reach it any
    // more.
    button.reset();
    EXPECT_FALSE (running.isOn());
}

TEST_F (ButtonTest, ARightClickNeverClicksAndAClickMayDeleteTheButton)
{
    auto button = show<Button> ({ 50, 50, 80, 30 }, "Go", Button::Settings::standard());
    auto rightClicks = 0;
    button->onRightClick = [&] (auto&) { ++rightClicks; };
    // The callback destroys the button that is calling it, so the click code may not touch the
    // button after this returns.
    button->onClick = [&] { button.reset(); };

    rightClick (*button);
    // A right drag is no right click, even when it ends 10 pixels away and still on the button:
    // the count stays at one.
    drag (*button, Place (*button).movedBy (10.0f, 0.0f), rightButton);
    ASSERT_NE (button, nullptr);
    EXPECT_EQ (rightClicks, 1);
    EXPECT_FALSE (button->isDown());
    EXPECT_TRUE (getMenuItems().isEmpty());

    click (*button);
    EXPECT_EQ (button, nullptr);
}

TEST_F (ButtonTest, TheImageAndItsColourFollowTheState)
{
    const auto make = [&] (Button::Settings settings)
    { return show<Button> ({ 50, 50, 40, 40 }, "", settings, makeBar ({ 4.0f, 1.0f }), makeBar ({ 1.0f, 4.0f })); };
    // Near the left edge at mid height only the wide bar has ink; near the top at mid width only
    // the tall one does.
    const auto wideBar = [] (Button& button) { return takePicture (button).getPixelAt (6, 20); };
    const auto tallBar = [] (Button& button) { return takePicture (button).getPixelAt (20, 6); };
    const auto off = root.findColour (juce::DrawableButton::textColourId);
    const auto on = root.findColour (juce::DrawableButton::textColourOnId);

    auto button = make (Button::Settings::icon());
    EXPECT_EQ (wideBar (*button), off);
    button->setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (tallBar (*button), on);
    EXPECT_TRUE (wideBar (*button).isTransparent());
    button->setEnabled (false);
    // A disabled button is drawn at about a fifth of full opacity, 0x33 of 0xff, give or take
    // rounding.
    EXPECT_NEAR (tallBar (*button).getAlpha(), 0x33, 1);

    button = make (Button::Settings::icon().withExternalState());
    button->setExternalState (true);
    // The external state picks the on image but leaves the off colour, which shows that the toggle
    // state itself is off.
    EXPECT_EQ (tallBar (*button), off);

    button = show<BypassButton> ({ 50, 50, 40, 40 }, "", Button::Settings::icon(), makeBar ({ 4.0f, 1.0f }));
    // A bypass button reverses the colours: not toggled, it is drawn in the on colour.
    EXPECT_EQ (wideBar (*button), on);
}

TEST_F (ButtonTest, AGroupActsTogetherUnlessAltIsHeld)
{
    const auto first = showSwitch ("run", 50);
    auto second = showSwitch ("polyadic", 350);
    ButtonGroup group;
    group.add (*first);
    group.add (*second);

    // Both parameters start on. Alt limits the click to the button under the pointer.
    click (*first, alt);
    EXPECT_TRUE (! running.isOn() && polyadic.isOn());
    // Each member flips its own state instead of copying the clicked one, so the two swap, and a
    // single undo takes both back.
    click (*first);
    EXPECT_TRUE (running.isOn() && ! polyadic.isOn());
    history.undo();
    EXPECT_TRUE (! running.isOn() && polyadic.isOn());

    rightClick (*first);
    ASSERT_TRUE (chooseMenuItem ("Lock"));
    EXPECT_TRUE (running.isLocked() && polyadic.isLocked());
    rightClick (*first, alt);
    ASSERT_TRUE (chooseMenuItem ("Locked"));
    EXPECT_TRUE (! running.isLocked() && polyadic.isLocked());
    // The first undo takes back the single unlock, the second the lock of both.
    history.undo();
    history.undo();
    EXPECT_TRUE (! running.isLocked() && ! polyadic.isLocked());

    // A modulation source connected to one member is linked to the parameters of the others too.
    first->modulationConnected (rig.addSource ("KIVPeak"));
    EXPECT_EQ (second->getModulatedParameters().getFirst()->getNumLinks(), 1);

    group.remove (*second);
    click (*first);
    EXPECT_TRUE (polyadic.isOn());

    group.add (*second);
    // A destroyed button leaves the group by itself, so the next click must not reach it or its
    // parameter.
    second.reset();
    click (*first);
    EXPECT_TRUE (polyadic.isOn());
}

TEST_F (ButtonTest, UndoAndRedoNameTheirSteps)
{
    const auto buttons = show<UndoRedoButtons> ({ 50, 50, 60, 30 }, history);
    auto& undo = find<Button> (*buttons, "Undo");
    auto& redo = find<Button> (*buttons, "Redo");
    EXPECT_FALSE (undo.isEnabled());

    history.beginNewTransaction ("mix more");
    mix.setRealValueAsGesture (0.9f);
    // The buttons refresh their tooltip and enabled state from the history asynchronously.
    pumpPending();
    EXPECT_EQ (undo.getTooltip(), juce::String::fromUTF8 ("Undo mix more    |[⌘ Z]|"));
    EXPECT_FALSE (redo.isEnabled());

    click (undo);
    EXPECT_EQ (mix.getValue(), 0.5f);
    click (redo);
    EXPECT_FLOAT_EQ (mix.getValue(), 0.9f);
}
} // namespace kiv::test
