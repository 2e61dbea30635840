/*
 * A press settles the selection first and then stores the other selected cursors as followers.
 * Dragging, elastic release and re-anchoring work on that stored list, and the release of the
 * mouse empties it. Wheel steps and new modulation connections can come without a press, so they
 * ask the selection afresh each time.
 */
#include "widgets/cursors/CursorThumb.h"
#include "widgets/cursors/Cursors.h"

// How a field selects the cursors that are clicked, and passes what is done to one on to the others that are selected.

namespace kiv
{
juce::Array<Cursor*> Cursors::getOtherSelected (Cursor& cursor) const
{
    auto others = selection.getItemArray();
    others.removeFirstMatchingValue (&cursor);
    return others;
}

Cursor* Cursors::findCursorAt (juce::Point<float> point)
{
    // A thumb counts only while it is the topmost component at the point, so a covered one isn't
    // found.
    const auto* topmost = getComponentAt (point);

    for (auto* cursor : *this)
        if (&cursor->getThumb() == topmost)
            return cursor;

    return nullptr;
}

void Cursors::cursorMouseDown (Cursor& cursor, const juce::MouseEvent& event)
{
    const auto wasSelected = selection.isSelected (&cursor);
    // Pressing a selected cursor may begin a drag of the whole selection, so the selection stays
    // as it is until the release shows that it was a mere click.
    clickSelectPending = wasSelected && ! event.mods.isRightButtonDown();

    if (! wasSelected)
        selection.addToSelectionBasedOnModifiers (&cursor, event.mods);

    cursor.toFront (true);
    followers = getOtherSelected (cursor);

    for (auto* follower : followers)
        follower->beginDrag (Cursor::UndoStep::join);
}

void Cursors::cursorDragged (Cursor& cursor, juce::Point<float> movement, bool elastic)
{
    indicateValuesOf (cursor);

    // The movement counts from each follower's own origin, not from the last event: origins 10 and
    // 50 with a movement of 5 go to 15 and 55.
    for (auto* follower : followers)
        if (follower->isBeingDragged())
            follower->setPosition (follower->getDragOrigin() + movement, false, elastic);
}

void Cursors::cursorElasticReleased (Cursor&)
{
    for (auto* follower : followers)
        follower->stopElastic();
}

void Cursors::cursorReanchored (Cursor&)
{
    for (auto* follower : followers)
        follower->reanchorDrag();
}

void Cursors::cursorMouseUp (Cursor& cursor, const juce::MouseEvent& event)
{
    // The member is emptied before the first endDrag, so nothing that runs in there finds the old
    // followers.
    for (auto* follower : std::exchange (followers, {}))
        follower->endDrag();

    if (event.mouseWasDraggedSinceMouseDown() || ! cursor.isVisible())
        return;

    // Uncovers the next thumb of a pile, so that clicks go through all of them.
    cursor.toBack();
    auto* uncovered = findCursorAt (event.position);

    // Not pending means that the press has already changed the selection, or that the right button
    // was used.
    if (clickSelectPending)
        selection.addToSelectionBasedOnModifiers (uncovered != nullptr ? uncovered : &cursor, event.mods);
}

void Cursors::cursorWheelMoved (Cursor& cursor, float delta)
{
    if (! selection.isSelected (&cursor))
        selection.selectOnly (&cursor);

    for (auto* other : getOtherSelected (cursor))
        other->applyWheelDelta (delta, Cursor::UndoStep::join);
}

void Cursors::cursorModulationConnected (Cursor& cursor, ModulationSource& source)
{
    for (auto* other : getOtherSelected (cursor))
        for (auto* parameter : other->getThumb().getModulatedParameters())
            parameter->getConnections().connect (source, *parameter, false, false);
}

void Cursors::indicateValuesOf (const Cursor& cursor)
{
    listeners.call (&Listener::positionIndicated, cursor.getXParameter().getValue(), cursor.getYParameter().getValue());
}

void Cursors::cursorMouseExit (Cursor&, const juce::MouseEvent&) { listeners.call (&Listener::indicationCleared); }
} // namespace kiv
