/*
 * Works a slider with mouse, wheel, keys and typed text and checks the parameter value, the host
 * gestures and the undo steps. Mouse and key input reaches the slider through the simulated
 * window; the slider edits its parameter and tells its listeners. A ctrl drag sets only a target,
 * and the value glides there as the rig renders audio. Most expected numbers follow from a track
 * 400 pixels long, so that 4 pixels are a hundredth of the range.
 */
#include "widgets/ControlsFixture.h"
#include "widgets/controls/Button.h"
#include "widgets/controls/Elastic.h"
#include "widgets/controls/SliderPopup.h"

namespace kiv::test
{
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace
{
struct SliderTest : ControlsFixture
{
    // A click on the thumb opens the text box, and the final key has to close it, whether it
    // accepts or discards the text. Empty text means that nothing is typed, not that the shown
    // text is deleted.
    void type (const juce::String& text, int finalKey = juce::KeyPress::returnKey)
    {
        click (thumbOf (*slider));
        ASSERT_NE (findShown<juce::TextEditor> (root), nullptr);
        typeText (text);
        pressKey (finalKey);
        EXPECT_EQ (findShown<juce::TextEditor> (root), nullptr);
    }

    std::unique_ptr<Slider> slider = showSlider (mix);
    const juce::String moveStep = "move " + mix.getQualifiedName() + " slider";
};

struct MockListener : Slider::Listener
{
    MOCK_METHOD (void, valueSet, (Slider&, float, bool), (override));
    MOCK_METHOD (void, valueDragged, (Slider&, float, bool), (override));
    MOCK_METHOD (void, gestureStarted, (Slider&, bool), (override));
    MOCK_METHOD (void, gestureEnded, (Slider&, bool), (override));
    MOCK_METHOD (void, lockChanged, (Slider&, bool, bool), (override));
};
} // namespace

TEST_F (SliderTest, ADragIsOneNamedStepAndOneGesture)
{
    const GestureCounter gestures (mix);
    // Grabbed 4 pixels off its centre, the thumb must not jump there: the value ends at 0.5 + 100
    // / 400 = 0.75, not at 0.76. The vertical travel counts for nothing.
    const auto besideCentre = thumbOf (*slider).movedBy (4.0f, 0.0f);
    drag (besideCentre, besideCentre.movedBy (100.0f, 30.0f));

    EXPECT_NEAR (mix.getValue(), 0.75f, 1.0e-5f);
    EXPECT_THAT (getSteps(), ElementsAre (moveStep));
    EXPECT_EQ (gestures.begun, 1);
    EXPECT_EQ (gestures.ended, 1);

    history.undo();
    EXPECT_EQ (slider->getNormalisedValue(), 0.5f);
}

TEST_F (SliderTest, AVerticalOneGrowsUpwards)
{
    // The track is 200 of the 224 pixels long, so 50 pixels up add a quarter.
    slider = show<Slider> ({ 50, 50, 20, 224 }, Slider::Settings::vertical(), mix);
    drag (thumbOf (*slider), thumbOf (*slider).movedBy (0.0f, -50.0f));
    EXPECT_NEAR (mix.getValue(), 0.75f, 1.0e-5f);
}

TEST_F (SliderTest, AClickOnTheBarJumpsAndAltTellsListenersToStay)
{
    // A strict mock fails on any call not listed, so the sequence below is everything the listener
    // may hear. The last argument is true while alt is held.
    testing::StrictMock<MockListener> listener;
    slider->addListener (&listener);

    const testing::InSequence inOrder;
    EXPECT_CALL (listener, valueSet (testing::_, FloatNear (0.1f, 1.0e-5f), true));
    EXPECT_CALL (listener, gestureStarted (testing::_, true));
    // Listeners get the dragged position unclipped, below zero, while the parameter itself stops
    // at 0.
    EXPECT_CALL (listener, valueDragged (testing::_, FloatNear (-0.05f, 1.0e-5f), true));
    EXPECT_CALL (listener, gestureEnded (testing::_, true));
    EXPECT_CALL (listener, valueSet (testing::_, FloatNear (0.1f, 1.0e-5f), false));

    pressMouse (at (*slider, 0.1f), alt);
    EXPECT_NEAR (mix.getValue(), 0.1f, 1.0e-5f);
    moveMouse (at (*slider, -0.05f), alt);
    releaseMouse (alt);
    EXPECT_EQ (mix.getValue(), 0.0f);
    pressKey (juce::KeyPress::upKey);
    // The jump, the drag and the key press are three separate steps.
    EXPECT_THAT (getSteps(), ElementsAre (moveStep, moveStep, moveStep));
}

TEST_F (SliderTest, ShiftSlowsADragWithoutAJump)
{
    const auto start = thumbOf (*slider);
    pressMouse (start);

    for (const auto& [travel, keys, expected] :
         std::vector<std::tuple<float, Modifiers, float>> { { 40.0f, 0, 0.6f },
                                                            { 41.0f, shift, 0.6f },
                                                            { 141.0f, shift, 0.6125f },
                                                            { 142.0f, 0, 0.6125f },
                                                            { 102.0f, 0, 0.5125f } })
    {
        moveMouse (start.movedBy (travel, 0.0f), keys);
        EXPECT_NEAR (mix.getValue(), expected, 1.0e-5f) << travel;
    }

    releaseMouse();
}

TEST_F (SliderTest, ADragSnapsToSpecialValuesUnlessItIsPrecise)
{
    auto& feedback = delay.getParameter ("feedback");
    slider = showSlider (feedback);
    // The real value 1.0 lies two thirds along the track, because the scale reaches 1.5.
    const auto unity = at (*slider, 1.0f / 1.5f);

    // Two pixels past 1.0 is close enough for a plain drag to be pulled onto it.
    drag (thumbOf (*slider), unity.movedBy (2.0f, 0.0f));
    EXPECT_FLOAT_EQ (feedback.getRealValue(), 1.0f);

    drag (unity, unity.movedBy (40.0f, 0.0f), shift);
    // With shift the value may rest just beside 1.0 instead of being drawn back.
    EXPECT_NEAR (feedback.getRealValue(), 1.005f, 0.002f);
}

TEST_F (SliderTest, CtrlPullsTheValueAlongUntilItIsLetGo)
{
    const auto start = thumbOf (*slider);
    pressMouse (start, ctrl);
    moveMouse (start.movedBy (160.0f, 40.0f), ctrl);
    // The pointer asks for 0.5 + 160 / 400 = 0.9, but the value waits for audio to be rendered.
    EXPECT_EQ (mix.getValue(), 0.5f);
    EXPECT_GT (find<Elastic> (root).getWidth(), 160);

    // One time constant, at the default morph time of a second.
    rig.render (silence(), rig.processor.globals.morphTime);
    // After one time constant 1 / e of the 0.4 distance is left: 0.9 - 0.147 = 0.753.
    EXPECT_NEAR (mix.getValue(), 0.9f - 0.4f / std::exp (1.0f), 0.005f);
    ASSERT_TRUE (pumpUntil ([&] { return slider->getNormalisedValue() > 0.7f; }));
    // The band spans only what is left of the way, about 0.147 * 400 = 59 pixels.
    EXPECT_LT (find<Elastic> (root).getWidth(), 80);

    // Without ctrl the value goes straight to the pointer, measured from where the drag began: 0.5
    // - 80 / 400 = 0.3.
    moveMouse (start.movedBy (-80.0f, 0.0f));
    rig.settle();
    EXPECT_NEAR (mix.getValue(), 0.3f, 1.0e-5f);
    EXPECT_EQ (findShown<Elastic> (root), nullptr);
    releaseMouse();

    // The glide and the direct move after it belong to the same drag and make one step.
    EXPECT_THAT (getSteps(), ElementsAre (moveStep));
    history.undo();
    EXPECT_EQ (mix.getValue(), 0.5f);
}

TEST_F (SliderTest, LettingGoOfCtrlStopsTheGlideWhileThePointerRests)
{
    pressMouse (at (*slider, 0.9f), ctrl);
    // Adding shift while ctrl stays down must not stop the glide.
    changeModifiers (ctrl | shift);
    EXPECT_GT (mix.getElasticRate(), 0.0f);

    // No mouse move follows, so the slider has to react to the change of keys itself.
    changeModifiers (0);
    EXPECT_EQ (mix.getElasticRate(), 0.0f);
    EXPECT_EQ (findShown<Elastic> (root), nullptr);
    releaseMouse();
}

TEST_F (SliderTest, DestroyedInMidGestureItEndsTheGestureAndTheGlide)
{
    const GestureCounter gestures (mix);
    pressMouse (at (*slider, 0.9f), ctrl);
    ASSERT_GT (mix.getElasticRate(), 0.0f);
    // The slider goes while the button is down, and must end the gesture and the glide without a
    // release.
    slider.reset();
    releaseMouse();
    EXPECT_EQ (mix.getElasticRate(), 0.0f);
    EXPECT_EQ (findShown<Elastic> (root), nullptr);

    slider = showSlider (mix);
    // A wheel gesture stays open for a while after the turn, so this destroys the second slider in
    // mid-gesture as well.
    turnWheel (*slider, 0.1f, alt);
    slider.reset();
    EXPECT_EQ (gestures.begun, 2);
    EXPECT_EQ (gestures.ended, 2);
}

TEST_F (SliderTest, TheWheelNeedsAltAndItsStepsMakeOneGesture)
{
    const GestureCounter gestures (mix);
    turnWheel (thumbOf (*slider), 0.1f);
    EXPECT_EQ (mix.getValue(), 0.5f);

    turnWheel (thumbOf (*slider), 0.1f, alt);
    // The pointer's place does not matter to the wheel, and shift divides the turn by 20: 0.5 +
    // 0.1 - 0.2 / 20 = 0.59.
    turnWheel (at (*slider, 0.1f), -0.2f, alt | shift);
    EXPECT_NEAR (mix.getValue(), 0.59f, 1.0e-5f);

    // The gesture ends by itself after a pause. A slow run may fit that pause between the two
    // turns, so the steps are compared with the gestures counted and not with a fixed number.
    ASSERT_TRUE (pumpUntil ([&] { return gestures.ended == gestures.begun; }));
    EXPECT_EQ (getSteps(), std::vector (static_cast<size_t> (gestures.begun), moveStep));
}

TEST_F (SliderTest, KeysStepAndADoubleClickResets)
{
    slider->grabKeyboardFocus();
    EXPECT_TRUE (pressKey (juce::KeyPress::rightKey));
    EXPECT_TRUE (pressKey (juce::KeyPress::downKey, shift));
    // A key the slider has no use for is reported as unhandled, so that others can act on it.
    EXPECT_FALSE (pressKey ('r'));
    // An arrow key moves by 0.1 and with shift by 0.005: 0.5 + 0.1 - 0.005.
    EXPECT_NEAR (mix.getValue(), 0.595f, 1.0e-5f);

    doubleClick (thumbOf (*slider));
    EXPECT_EQ (mix.getValue(), 0.5f);
    EXPECT_EQ (findShown<juce::TextEditor> (root), nullptr);
    EXPECT_THAT (getSteps(), ElementsAre (moveStep, moveStep, moveStep));

    // The value is already the default, so this reset adds no step.
    doubleClick (thumbOf (*slider));
    EXPECT_EQ (getSteps().size(), 3u);
}

TEST_F (SliderTest, TypedTextSetsTheValueOnlyWhenItWasChangedAndCanBeRead)
{
    auto& gain = delay.getParameter ("global_gain");
    slider = showSlider (gain);

    type ("-6.1234");
    EXPECT_NEAR (gain.getRealValue(), -6.1234f, 1.0e-3f);
    const auto exact = gain.getValue();

    // Return on untouched text must keep the exact value instead of reading it back from the text
    // shown.
    type ("");
    type ("3", juce::KeyPress::escapeKey);
    type ("loud");
    EXPECT_EQ (gain.getValue(), exact);
    EXPECT_EQ (getSteps().size(), 1u);
    // The text that could not be read is replaced by the parameter's own.
    EXPECT_EQ (find<juce::Label> (root).getText(), gain.getCurrentValueAsText());

    // A number beyond the range is clipped to its end, the normalised 1.0.
    type ("100");
    EXPECT_EQ (gain.getValue(), 1.0f);
    type (juce::String::fromUTF8 ("-∞ dB"));
    type ("", juce::KeyPress::escapeKey);
    EXPECT_EQ (gain.getValue(), 0.0f);
}

TEST_F (SliderTest, AValueThatMovesDoesNotInterruptTyping)
{
    click (thumbOf (*slider));
    typeText ("2");
    // The box is open with a "2" in it. The new value must not replace that text, so the "5"
    // completes it to 25, read as 0.25.
    mix.setValueNotifyingHost (0.9f);
    typeText ("5");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_NEAR (mix.getValue(), 0.25f, 1.0e-5f);
    EXPECT_EQ (history.getUndoDescription(), moveStep);
    // Closing the box hands the keyboard back to the slider, so the arrow keys work at once.
    EXPECT_TRUE (slider->hasKeyboardFocus (false));
}

TEST_F (SliderTest, TypingGoesOnWhileAnotherProgramHasTheKeyboardForAMoment)
{
    auto& window = *root.getPeer();
    click (thumbOf (*slider));
    typeText ("2");
    window.handleFocusLoss();
    pumpPending();
    ASSERT_NE (findShown<juce::TextEditor> (root), nullptr);
    // The unfinished "2" is neither applied nor lost; the "5" typed later completes it.
    EXPECT_EQ (mix.getValue(), 0.5f);

    window.handleFocusGain();
    typeText ("5");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_NEAR (mix.getValue(), 0.25f, 1.0e-5f);

    // Given to the label rather than to its box, as the plug-in's claim on the keyboard does, it reaches the box.
    // (Here the framework already moves it on to the box; in a host's window it stays with the label otherwise.)
    click (thumbOf (*slider));
    window.handleFocusLoss();
    pumpPending();
    find<ValueLabel> (root).grabKeyboardFocus();
    EXPECT_TRUE (find<juce::TextEditor> (root).hasKeyboardFocus (false));
    typeText ("75");
    pressKey (juce::KeyPress::returnKey);
    EXPECT_NEAR (mix.getValue(), 0.75f, 1.0e-5f);

    // Inside the window, the keyboard moving to another control still ends the edit with what was typed.
    const auto other = showSlider (running, 250);
    click (thumbOf (*slider));
    typeText ("40");
    other->grabKeyboardFocus();
    pumpPending();
    EXPECT_EQ (findShown<juce::TextEditor> (root), nullptr);
    EXPECT_NEAR (mix.getValue(), 0.4f, 1.0e-5f);
}

TEST_F (SliderTest, ABoxLeftOpenWhileTheKeyboardIsAwayEndsAtAClickOrWithTheSlider)
{
    // Coming back with a click on another control ends the edit with what was typed, and the click does nothing else.
    auto& window = *root.getPeer();
    const auto other = showSlider (running, 250);
    const auto otherValue = running.getValue();
    click (thumbOf (*slider));
    typeText ("30");
    window.handleFocusLoss();
    pumpPending();
    // juce::Label is modal while its box is open, so this click closes the box and never reaches
    // the other slider.
    click (at (*other, 0.9f));
    pumpPending();
    EXPECT_EQ (findShown<juce::TextEditor> (root), nullptr);
    EXPECT_NEAR (mix.getValue(), 0.3f, 1.0e-5f);
    EXPECT_EQ (running.getValue(), otherValue);

    // A slider destroyed with its box open while the keyboard is away leaves nothing behind to take the keyboard.
    click (thumbOf (*slider));
    typeText ("60");
    window.handleFocusLoss();
    pumpPending();
    slider.reset();
    window.handleFocusGain();
    pumpPending();
    // A modal component left behind would go on blocking input to the rest of the window.
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_NEAR (mix.getValue(), 0.3f, 1.0e-5f);
}

TEST_F (SliderTest, ThePopupFollowsTheThumbAndStaysInsideTheEditor)
{
    wire (macro, mix);
    // At the left edge of the editor, a popup centred on a thumb at the low end has too little
    // room.
    slider->setTopLeftPosition (0, 150);
    moveMouse (*slider);
    auto& popup = find<Slider::Popup> (root);
    EXPECT_EQ (popup.getBounds().getCentreX(), slider->getModulationAnchor().x);

    mix.setValueNotifyingHost (0.0f);
    // The popup's children are tested, not its own bounds, as they are what has to remain in view.
    for (auto* child : popup.getChildren())
        EXPECT_TRUE (root.getLocalBounds().contains (root.getLocalArea (child, child->getLocalBounds())));

    moveMouseAway();
    EXPECT_FALSE (popup.isVisible());
}

TEST_F (SliderTest, ThePadlockUnlocksAndOnlyEditsOfTheLockAreReported)
{
    testing::StrictMock<MockListener> listener;
    slider->addListener (&listener);
    EXPECT_CALL (listener, lockChanged (testing::_, true, false));
    // One report for locking and one for unlocking. The undo further down locks again, and a
    // report of that would exceed these expectations.
    EXPECT_CALL (listener, lockChanged (testing::_, false, false));

    toggleLock (mix);
    // The padlock takes its room from the track, which is 400 pixels long without it.
    EXPECT_LT (slider->getGeometry().track.getLength(), 400.0f);
    click (find<Button> (*slider));
    EXPECT_FALSE (mix.isLocked());
    EXPECT_EQ (findShown<Button> (*slider), nullptr);
    EXPECT_EQ (history.getUndoDescription(), "unlocking " + mix.getQualifiedName());

    history.undo();
    // The padlock returns only after the messages caused by the undo have run.
    pumpPending();
    EXPECT_NE (findShown<Button> (*slider), nullptr);
}

TEST_F (SliderTest, WithoutRoomForATrackItIgnoresTheMouse)
{
    slider->setSize (6, 20);
    ASSERT_EQ (slider->getGeometry().track.getLength(), 0.0f);
    drag (*slider, Place (*slider).movedBy (50.0f, 0.0f));
    // On a track of length zero 50 pixels have no finite share of the range, so both kinds of
    // drag, and the painting after them, must cope without dividing by it.
    drag (*slider, Place (*slider).movedBy (50.0f, 0.0f), ctrl);
    takePicture (root);

    EXPECT_EQ (mix.getValue(), 0.5f);
    EXPECT_THAT (getSteps(), IsEmpty());
}

using SliderThreadsTest = SliderTest;

TEST_F (SliderThreadsTest, ItFollowsAHostThatCallsFromAnotherThread)
{
    auto& amount = rig.processor.document.getParameter ("random_amount");
    slider = showSlider (amount);

    // The thread has finished before the wait begins, so the value is already set and only the
    // slider still has to follow on the message thread.
    std::thread ([&] { amount.setValueNotifyingHost (0.875f); }).join();
    EXPECT_TRUE (pumpUntil ([&] { return std::abs (slider->getNormalisedValue() - 0.875f) < 1.0e-4f; }));
    // A change that comes from the host is no edit by the user and leaves no step.
    EXPECT_THAT (getSteps(), IsEmpty());
}
} // namespace kiv::test
