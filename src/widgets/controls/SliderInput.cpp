/*
 * Turns mouse, wheel and key events into edits that go through the attachment first and then to
 * the listeners. A press fills dragAnchor and opens a gesture, drags compute the position from
 * that anchor, and the release closes the gesture. With CTRL held, a drag moves the target of an
 * elastic and leaves the value itself to follow. `pressed` tells that a gesture is open and
 * `gliding` that the elastic mode is on. Clicks on the bar, keys and double clicks make complete
 * edits of their own, which must not start inside an open gesture.
 */
#include "widgets/controls/Elastic.h"
#include "widgets/controls/OverlayParent.h"
#include "widgets/controls/Slider.h"
#include "widgets/controls/SliderAttachments.h"
#include "widgets/controls/SliderPopup.h"
#include "widgets/controls/SliderThumb.h"

// What a slider makes of the mouse and the keys. The thumb covers the slider, so their events share coordinates.

namespace kiv
{
namespace
{
constexpr float precisionFactor = 0.05f;
constexpr float keyStep = 0.1f;
constexpr float snapPixels = 3.0f;

float getSensitivity (const juce::ModifierKeys& modifiers) { return modifiers.isShiftDown() ? precisionFactor : 1.0f; }
} // namespace

void Slider::setNormalisedValue (float position) { setValue (toValue (position), position); }

void Slider::keepTypedValue() { valueDisplay->keepTypedText(); }

void Slider::setValue (float newValue, float position)
{
    attachment->setValueAsCompleteGesture (newValue);
    listeners.call (&Listener::valueSet, *this, position, alone);
}

void Slider::mouseEnter (const juce::MouseEvent&)
{
    if (popup != nullptr)
        popup->show();
}

void Slider::mouseExit (const juce::MouseEvent&)
{
    // Crossing between the slider and its thumb sends an exit too, so the hover state is cleared
    // only when the pointer is over neither and drags neither.
    if (isMouseOverOrDragging() || thumb->isMouseOverOrDragging())
        return;

    thumb->setHoverPoint ({});

    if (popup != nullptr)
        popup->hideUnlessInUse();
}

void Slider::mouseMove (const juce::MouseEvent& event)
{
    if (isEnabled())
        thumb->setHoverPoint (event.eventComponent == thumb.get()
                                  ? getThumbCentre()
                                  : geometry.getTrackPoint (geometry.getPositionAt (event.position)));
}

void Slider::mouseDown (const juce::MouseEvent& event)
{
    // No gesture starts here, so `pressed` stays false and mouseUp can take its branch for the
    // right button.
    if (event.mods.isRightButtonDown())
        return thumb->setHoverPoint ({});

    if (! isEnabled() || geometry.track.getLength() <= 0.0f)
        return;

    const auto onThumb = thumb->getHitBox().contains (event.position);
    alone = event.mods.isAltDown();
    dragAnchor.pointer = event.position;
    dragAnchor.thumb = getThumbCentre();
    // On the thumb the current value is kept, so that a press off its centre does not shift it.
    // Elsewhere the nearest point of the track counts.
    dragAnchor.position = onThumb ? getNormalisedValue() : geometry.getPositionAt (event.position);

    if (event.mods.isCommandDown() && parameter != nullptr)
        startElastic();

    if (onThumb)
    {
        beginGesture();
    }
    else if (elastic != nullptr)
    {
        // The thumb has not jumped to the pointer, so the free end of the elastic starts at the
        // pointer, and mouseDrag adds the movement to this point.
        dragAnchor.thumb = event.position;
        beginGesture();
        pullElastic (dragAnchor.position, event.position);
    }
    else
    {
        // The jump is a complete edit and has to be over before beginGesture opens the drag, or
        // one gesture would lie inside another. The thumb's anchor is read again because the value
        // has moved.
        setNormalisedValue (dragAnchor.position);
        dragAnchor.thumb = getThumbCentre();
        beginGesture();
    }
}

void Slider::mouseDrag (const juce::MouseEvent& event)
{
    const auto length = geometry.track.getLength();

    // Drags after a press that mouseDown turned down, such as one with the right button, end here.
    if (! pressed || length <= 0.0f)
        return;

    // Lets the drag go on when the pointer would otherwise stop at the edge of the screen.
    event.source.enableUnboundedMouseMovement (true);

    // Measured afresh from here, so that the change of sensitivity does not make the value jump.
    if (const auto precise = event.mods.isShiftDown(); precise != dragAnchor.precise)
        dragAnchor = { event.position, getThumbCentre(), getNormalisedValue(), precise };

    const auto movement = event.position - dragAnchor.pointer;
    // Measured from the anchor and not from the last event, so a snapped value does not hold the
    // drag back. On a track of 200 pixels, 50 pixels from position 0.4 lead to 0.65, or with SHIFT
    // to 0.4125.
    auto position = dragAnchor.position + geometry.getTravel (movement) * getSensitivity (event.mods) / length;

    if (event.mods.isCommandDown() && parameter != nullptr)
    {
        // Called for each such drag event, so CTRL may also be pressed in the middle of a drag. An
        // Elastic that exists is kept.
        startElastic();
        pullElastic (position, dragAnchor.thumb + movement);
    }
    else
    {
        position = dragAnchor.precise ? position : snap (position);
        dragTo (position);
    }

    // The position may have run past the ends, but the hover point has to stay on the track.
    thumb->setHoverPoint (geometry.getTrackPoint (std::clamp (position, 0.0f, 1.0f)));
}

void Slider::mouseUp (const juce::MouseEvent& event)
{
    if (std::exchange (pressed, false))
    {
        attachment->endGesture();
        listeners.call (&Listener::gestureEnded, *this, alone);

        // Only a click that never became a drag opens the editor, and only after its gesture has
        // ended.
        if (event.eventComponent == thumb.get() && ! event.mouseWasDraggedSinceMouseDown())
            valueDisplay->openEditor();
    }
    else if (event.mods.isRightButtonDown() && popup != nullptr)
    {
        popup->setVisible (false);
    }

    // No elasticReleased is sent here, since listeners have gestureEnded and the parameter's
    // attachment stops the elastic in endGesture. Clearing `gliding` keeps a later release of CTRL
    // from sending it after all.
    elastic.reset();
    gliding = alone = false;
}

void Slider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! isEnabled() || event.mods.isRightButtonDown())
        return;

    // The clicks that make up a double click on the thumb have already opened the editor through
    // mouseUp.
    valueDisplay->abandonEdit();
    attachment->setValueAsCompleteGesture (scale.defaultValue);
    listeners.call (&Listener::resetToDefault, *this);
}

void Slider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Without ALT the base class passes the wheel on to the parent, so that a surrounding view can
    // scroll.
    if (! event.mods.isAltDown() || ! isEnabled())
        return juce::Component::mouseWheelMove (event, wheel);

    // A wheel step would begin a gesture of its own inside the drag.
    if (event.mods.isAnyMouseButtonDown())
        return;

    const auto before = getNormalisedValue();
    const auto after = before + (wheel.isReversed ? -wheel.deltaY : wheel.deltaY) * getSensitivity (event.mods);
    attachment->setValueFromWheel (toValue (after));
    listeners.call (&Listener::wheelMoved, *this, before, after);
}

bool Slider::keyPressed (const juce::KeyPress& key)
{
    const auto step = keyStep * getSensitivity (key.getModifiers());
    const auto code = key.getKeyCode();

    if (pressed)
        return false;

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        setNormalisedValue (getNormalisedValue() + step);
    else if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        setNormalisedValue (getNormalisedValue() - step);
    else if (code == juce::KeyPress::returnKey)
        valueDisplay->openEditor();
    else
        return false;

    return true;
}

void Slider::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    // No drag event tells of this while the pointer rests.
    if (! modifiers.isCommandDown())
        releaseElastic();

    repaint();
    juce::Component::modifierKeysChanged (modifiers);
}

void Slider::beginGesture()
{
    pressed = true;
    attachment->beginGesture();
    listeners.call (&Listener::gestureStarted, *this, alone);
}

void Slider::startElastic()
{
    // Set even when no overlay parent is found: the parameter is still pulled then, and
    // releaseElastic has to stop it.
    gliding = true;

    if (auto* overlayParent = findOverlayParent (*this); overlayParent != nullptr && elastic == nullptr)
        elastic = std::make_unique<Elastic> (geometry.thickness, *this, *overlayParent, getThumbCentre());
}

void Slider::pullElastic (float target, juce::Point<float> freeEnd)
{
    if (elastic != nullptr)
        elastic->setFreeEnd (freeEnd);

    attachment->setElasticTarget (target);
    listeners.call (&Listener::elasticMoved, *this, target, alone);
}

void Slider::releaseElastic()
{
    // dragTo comes here on every step, so all calls but the first after an elastic do nothing.
    // `gliding` is set only where `parameter` is not null, which makes the call below valid.
    if (! std::exchange (gliding, false))
        return;

    elastic.reset();
    parameter->stopElastic();
    listeners.call (&Listener::elasticReleased, *this, alone);
}

void Slider::dragTo (float position)
{
    releaseElastic();
    attachment->setValueAsPartOfGesture (toValue (position));
    listeners.call (&Listener::valueDragged, *this, position, alone);
}

float Slider::snap (float position) const
{
    // Needs a track with length, which mouseDrag has checked. On 300 pixels the reach is 0.01, so
    // 0.508 snaps to a special value at 0.5 and 0.52 stays. The loop goes on from the snapped
    // position, so among close neighbours the highest match wins.
    const auto reach = snapPixels / geometry.track.getLength();

    for (const auto special : scale.specialValues)
        if (const auto candidate = toPosition (special); std::abs (candidate - position) < reach)
            position = candidate;

    return position;
}
} // namespace kiv
