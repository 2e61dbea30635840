/*
 * Turns the mouse and modifier keys into calls on the cursor, and tells its listeners afterwards.
 * During a drag the target is the cursor's drag origin plus the pointer's way from pointerOrigin,
 * so the two origins are renewed together, in mouseDown and in reanchor.
 */
#include "widgets/controls/Elastic.h"
#include "widgets/controls/OverlayParent.h"
#include "widgets/cursors/CursorThumb.h"

// What a cursor's thumb makes of the mouse.

namespace kiv
{
void Cursor::Thumb::mouseEnter (const juce::MouseEvent& event)
{
    cursor.listeners.call (&Cursor::Listener::cursorMouseEnter, cursor, event);
}

void Cursor::Thumb::mouseExit (const juce::MouseEvent& event)
{
    cursor.listeners.call (&Cursor::Listener::cursorMouseExit, cursor, event);
}

void Cursor::Thumb::mouseDoubleClick (const juce::MouseEvent&)
{
    cursor.listeners.call (&Cursor::Listener::cursorDoubleClicked, cursor);
}

void Cursor::Thumb::mouseDown (const juce::MouseEvent& event)
{
    // Lets the pointer travel past the screen's edge, which fine drags need: 100 pixels with SHIFT
    // move the thumb by 5.
    event.source.enableUnboundedMouseMovement (true);
    cursor.beginDrag (UndoStep::begin);
    pointerOrigin = event.position;
    precise = event.mods.isShiftDown();

    if (event.mods.isCommandDown())
        showElastic (centre);

    cursor.listeners.call (&Cursor::Listener::cursorMouseDown, cursor, event);
}

void Cursor::Thumb::mouseDrag (const juce::MouseEvent& event)
{
    // The voice was switched off under the pointer.
    if (! cursor.isBeingDragged())
        return;

    // Done before measuring. Otherwise the new factor would apply to the whole way so far, and a
    // thumb dragged by 100 pixels would jump back to 5.
    if (event.mods.isShiftDown() != precise)
        reanchor (event);

    // The axis is chosen from the pointer's full movement, before SHIFT scales it down.
    const auto movement =
        snapToAxis (event.position - pointerOrigin, event.mods.isAltDown()) * (precise ? precisionFactor : 1.0f);
    const auto target = cursor.getDragOrigin() + movement;
    const auto isElastic = event.mods.isCommandDown();

    if (isElastic)
        showElastic (target);
    else
        elastic.reset();

    // The cursor moves first, since listeners are promised that it has acted already.
    cursor.setPosition (target, false, isElastic);
    cursor.listeners.call (&Cursor::Listener::cursorDragged, cursor, movement, isElastic);
}

void Cursor::Thumb::mouseUp (const juce::MouseEvent& event)
{
    cursor.endDrag();
    cursor.listeners.call (&Cursor::Listener::cursorMouseUp, cursor, event);
}

void Cursor::Thumb::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    // No drag event tells of this while the pointer rests.
    if (cursor.isBeingDragged() && ! modifiers.isCommandDown())
    {
        elastic.reset();
        cursor.stopElastic();
        cursor.listeners.call (&Cursor::Listener::cursorElasticReleased, cursor);
    }

    juce::Component::modifierKeysChanged (modifiers);
}

void Cursor::Thumb::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    constexpr auto sizePerTurn = 0.5f;

    // Any other turn of the wheel goes to the base class, which passes it to the parent.
    if (! event.mods.isAltDown() && ! event.mods.isLeftButtonDown())
        return juce::Component::mouseWheelMove (event, wheel);

    // The turn is swallowed here, and does not reach the parent.
    if (cursor.getSizeParameter() == nullptr)
        return;

    // Undoes the system's reversed scrolling, so that the same turn of the wheel has the same
    // effect. A deltaY of 0.2 gives 0.1, or 0.005 with SHIFT.
    const auto turn = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;
    const auto delta = turn * sizePerTurn * (event.mods.isShiftDown() ? precisionFactor : 1.0f);
    cursor.applyWheelDelta (delta, UndoStep::begin);
    cursor.listeners.call (&Cursor::Listener::cursorWheelMoved, cursor, delta);
}

void Cursor::Thumb::reanchor (const juce::MouseEvent& event)
{
    pointerOrigin = event.position;
    precise = event.mods.isShiftDown();
    cursor.reanchorDrag();
    cursor.listeners.call (&Cursor::Listener::cursorReanchored, cursor);

    // The guides cross at the origin.
    if (getAxisLock() != AxisSnap::Lock::none)
        cursor.repaint();
}

juce::Point<float> Cursor::Thumb::snapToAxis (juce::Point<float> movement, bool snapping)
{
    const auto lockBefore = getAxisLock();

    if (snapping)
        movement = axisSnap.constrain (movement);
    else
        axisSnap = {};

    if (getAxisLock() != lockBefore)
        cursor.repaint();

    return movement;
}

void Cursor::Thumb::showElastic (juce::Point<float> freeEnd)
{
    // Made once for a pull and then just moved. Without an overlay parent there is none, and the
    // drag goes on.
    if (auto* overlayParent = findOverlayParent (*this); overlayParent != nullptr && elastic == nullptr)
        elastic = std::make_unique<Elastic> (cursor.settings.size, *this, *overlayParent, centre);

    if (elastic != nullptr)
        elastic->setFreeEnd (freeEnd);
}

void Cursor::Thumb::removeDragAids()
{
    elastic.reset();

    // Clears the lock and reads the old one in one step, so the cursor is repainted only if guides
    // were showing.
    if (std::exchange (axisSnap, {}).getLock() != AxisSnap::Lock::none)
        cursor.repaint();
}
} // namespace kiv
