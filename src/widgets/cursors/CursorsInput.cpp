/*
 * Turns mouse and key events on the field into changes of the selection and into added or removed
 * voices. A press starts a lasso, and its release adds a voice or, with alt, deselects, provided
 * there was no drag. Meanwhile the ghost previews the place of a click, and the listeners are told
 * the position under the pointer.
 */
#include "core/parameters/ActiveParameter.h"
#include "widgets/cursors/CursorThumb.h"
#include "widgets/cursors/Cursors.h"

// What a field makes of the keys, and of the mouse between the thumbs.

namespace kiv
{
void Cursors::mouseEnter (const juce::MouseEvent& event)
{
    moveGhost (event);
    showGhostIf (! event.mods.isAltDown());
}

void Cursors::mouseExit (const juce::MouseEvent&)
{
    ghost.setVisible (false);
    listeners.call (&Listener::indicationCleared);
}

void Cursors::mouseMove (const juce::MouseEvent& event)
{
    moveGhost (event);
    indicatePosition (getPlaceToAdd (event).toInt());
}

void Cursors::mouseDown (const juce::MouseEvent& event)
{
    lasso.beginLasso (event, this);
    // Applied at once with an empty rectangle, so a plain press already replaces the old
    // selection.
    lasso.dragLasso (event);
}

void Cursors::mouseDrag (const juce::MouseEvent& event)
{
    ghost.setVisible (false);
    lasso.dragLasso (event);
    indicatePosition (event.getPosition());
}

void Cursors::mouseUp (const juce::MouseEvent& event)
{
    lasso.endLasso();

    if (! event.mouseWasDraggedSinceMouseDown())
    {
        if (event.mods.isAltDown())
            selection.deselectAll();
        else
            addCursor (getPlaceToAdd (event));
    }

    // The drag hid the ghost without moving it, so it is brought to the pointer before it may show
    // again.
    moveGhost (event);
    showGhostIf (! event.mods.isAltDown());
}

void Cursors::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    // Keys can change while the pointer is elsewhere or a lasso is being drawn, and neither calls
    // for a ghost.
    showGhostIf (! modifiers.isAltDown() && isMouseOver() && ! isMouseButtonDown());
    juce::Component::modifierKeysChanged (modifiers);
}

bool Cursors::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::backspaceKey || key == juce::KeyPress::deleteKey)
    {
        removeSelectedCursors();
        return true;
    }

    if (key == juce::KeyPress ('a', juce::ModifierKeys::commandModifier, 0))
    {
        for (auto* cursor : getVisibleCursors())
            selection.addToSelection (cursor);

        return true;
    }

    return false;
}

void Cursors::findLassoItemsInArea (juce::Array<Cursor*>& items, const juce::Rectangle<int>& area)
{
    for (auto* cursor : getVisibleCursors())
    {
        const auto centre = cursor->getThumbCentre();
        // A centre inside the area is its own nearest point, at distance 0. Outside, a halo of 30
        // pixels still counts up to 15 pixels away.
        const auto nearest = area.toFloat().getConstrainedPoint (centre);

        if (centre.getDistanceFrom (nearest) <= cursor->getThumb().getHaloDiameter() / 2.0f)
            items.add (cursor);
    }
}

juce::Point<float> Cursors::getPlaceToAdd (const juce::MouseEvent& event) const
{
    const auto area = getValueArea().toFloat();
    const auto point = area.getConstrainedPoint (event.position);
    const auto& first = *getFirst();

    if (! event.mods.isCommandDown() || first.getActiveParameter() == nullptr)
        return point;

    // A voice that is added silent stays at the low end of its gain's axis.
    const auto* gain = first.getActiveParameter()->getVoiceGain();
    // The low end is the left edge for x but the bottom edge for y, as pixels grow downwards. If
    // the gain is on neither axis, the point stays as it is.
    return { gain == &first.getXParameter() ? area.getX() : point.x,
             gain == &first.getYParameter() ? area.getBottom() : point.y };
}

void Cursors::showGhostIf (bool clickWouldAdd) { ghost.setVisible (clickWouldAdd && findInactiveCursor() != nullptr); }

void Cursors::moveGhost (const juce::MouseEvent& event)
{
    ghost.setCentrePosition (getPlaceToAdd (event).roundToInt());
}

void Cursors::indicatePosition (juce::Point<int> point)
{
    const auto area = getValueArea().toFloat();

    // An empty area would make the divisions below divide by zero.
    if (area.isEmpty())
        return;

    // In an area of 200 by 100 at (10, 10), the point (60, 35) lies at (50, 25) inside, and is
    // reported as 0.25 and 0.75.
    const auto inside = area.getConstrainedPoint (point.toFloat()) - area.getPosition();
    listeners.call (&Listener::positionIndicated, inside.x / area.getWidth(), 1.0f - inside.y / area.getHeight());
}
} // namespace kiv
