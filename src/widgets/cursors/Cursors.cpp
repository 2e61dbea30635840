/*
 * Keeps one cursor for each voice for the whole life of the field, and adds or removes voices by
 * switching a cursor's active parameter on or off. The cursor's resulting change of visibility
 * comes back through cursorVisibilityChanged(), which updates the selection, the ghost and the
 * satellite buttons and notifies the change listeners. The selection reports its own changes
 * separately, and changeListenerCallback() passes them on to the cursors and to the group of
 * satellite buttons.
 */
#include "widgets/cursors/Cursors.h"

#include "core/parameters/ActiveParameter.h"
#include "core/text/Utf8.h"
#include "widgets/cursors/CursorPanel.h"
#include "widgets/cursors/CursorsListView.h"
#include "widgets/layout/ResponsiveDesign.h"

namespace kiv
{
Cursors::Cursors (Document& unitDocument, juce::OwnedArray<Cursor>&& cursors, const ChannelInfos* channelInfos,
                  SatellitePlacement placement)
    : juce::OwnedArray<Cursor> (std::move (cursors)),
      document (unitDocument),
      channels (channelInfos),
      satellitePlacement (placement)
{
    // getValueArea() and getPlaceToAdd() dereference the first cursor, so the array must hold one
    // from the start.
    jassert (! isEmpty());

    for (auto* cursor : *this)
    {
        addChildComponent (cursor);
        cursor->addListener (this);

        if (auto* satellite = cursor->getSatelliteButton())
            addChildComponent (satellite);
    }

    panel = std::make_unique<CursorPanel> (*this);
    // Declared after the panel and the selection, the list is destroyed before both, and its
    // destructor still needs the selection.
    listView = std::make_unique<CursorsListView> (*this, *panel);
    listView->setAlwaysOnTop (true);

    addChildComponent (lasso);
    addChildComponent (ghost);
    addAndMakeVisible (*panel);
    addChildComponent (*listView);

    selection.addChangeListener (this);
    setWantsKeyboardFocus (true);
    setTooltip (utf8 ("Click to add; drag to select multiple    "
                      "|[⇧ add, ⌘ toggle, ⌘ A select all, ⌥-click deselect, ⌘-click add silent]|"));
    // JUCE posts this only if a listener is registered, which the list view already is. Delivery
    // is asynchronous, so an owner that registers right after construction hears it too.
    sendChangeMessage();
}

Cursors::~Cursors()
{
    selection.removeChangeListener (this);

    for (auto* cursor : *this)
        cursor->removeListener (this);
}

juce::Array<Cursor*> Cursors::getVisibleCursors() const
{
    juce::Array<Cursor*> visible;

    for (auto* cursor : *this)
        if (cursor->isVisible())
            visible.add (cursor);

    return visible;
}

Cursor* Cursors::findInactiveCursor() const
{
    // The lowest free voice wins: with voices 0 and 2 visible, voice 1 is found. A cursor without
    // an active parameter cannot be switched on and is passed over.
    for (auto* cursor : *this)
        if (cursor->getActiveParameter() != nullptr && ! cursor->isVisible())
            return cursor;

    return nullptr;
}

Cursor* Cursors::addCursor (std::optional<juce::Point<float>> position)
{
    auto* cursor = findInactiveCursor();

    if (cursor == nullptr)
        return nullptr;

    // Begun ahead of the reset, the placing and the switching on, so that what they record falls
    // into one undo step.
    document.getUndoManager().beginNewTransaction ("add " + cursor->getName());
    cursor->resetParameters (juce::ModifierKeys::getCurrentModifiers().isCommandDown());

    // Placed first, so that the voice never sounds anywhere else.
    if (position)
        cursor->setPosition (*position, true, false);

    // Not null here, since findInactiveCursor() returns only cursors that have this parameter.
    cursor->getActiveParameter()->setValueNotifyingHost (1.0f);
    selection.selectOnly (cursor);
    return cursor;
}

void Cursors::removeSelectedCursors()
{
    document.getUndoManager().beginNewTransaction ("remove selected cursors");

    // A copy, since each cursor leaves the selection as it is hidden.
    for (auto* cursor : juce::Array (selection.getItemArray()))
    {
        if (auto* active = cursor->getActiveParameter())
        {
            active->setValueNotifyingHost (0.0f);
            cursor->resetParameters (false);
        }
    }

    // Also drops cursors without an active parameter, which the loop leaves alone.
    selection.deselectAll();
}

void Cursors::colourByChannels (float spread)
{
    colourByChannels ([spread] (size_t) { return spread; });
}

void Cursors::colourByChannels (const std::function<float (size_t)>& getSpread)
{
    if (channels == nullptr)
        return;

    const auto visible = getVisibleCursors();

    for (auto rank = 0; rank < visible.size(); ++rank)
    {
        // The spread is looked up by voice, but the colour by rank among the visible. With voices
        // 0 and 3 visible, getSpread receives 0 and 3, while the ranks are 0 and 1 of 2.
        const auto spread = getSpread (static_cast<size_t> (indexOf (visible[rank])));
        visible[rank]->setThumbColour (channels->getMixedColour (spread, rank, visible.size()));
    }
}

void Cursors::changeListenerCallback (juce::ChangeBroadcaster*)
{
    satelliteGroup.clear();

    for (auto* cursor : *this)
    {
        cursor->setSelected (selection.isSelected (cursor));

        if (! cursor->isSelected())
            continue;

        // JUCE expects a component to be showing when it takes the focus. With several selected,
        // the last in voice order ends up with it.
        if (cursor->isShowing())
            cursor->grabKeyboardFocus();

        if (auto* satellite = cursor->getSatelliteButton())
            satelliteGroup.add (*satellite);
    }
}

void Cursors::cursorVisibilityChanged (Cursor& cursor, bool visible)
{
    if (! visible)
        selection.deselect (&cursor);

    sendChangeMessage();
    showGhostIf (isMouseOver());
    placeSatelliteButtons();
}

void Cursors::placeSatelliteButtons()
{
    std::vector<juce::Rectangle<float>> occupied;

    // All visible thumbs are entered before the first button is placed, so that no button is
    // placed without regard to a later voice's thumb.
    for (const auto* cursor : getVisibleCursors())
    {
        const auto diameter = cursor->getSettings().size;
        occupied.push_back (juce::Rectangle (diameter, diameter).withCentre (cursor->getThumbCentre()));
    }

    for (auto* cursor : *this)
    {
        auto* button = cursor->getSatelliteButton();

        if (button == nullptr)
            continue;

        button->setVisible (cursor->isVisible());

        if (! cursor->isVisible())
            continue;

        // The place found joins the occupied ones, so later buttons take account of it. The count
        // passed includes hidden cursors.
        occupied.push_back (
            satellitePlacement.findPlace (cursor->getThumbCentre(), getValueArea().toFloat(), occupied, size()));
        button->setBounds (occupied.back().toNearestInt());
    }
}

void Cursors::resized()
{
    constexpr auto lowestContainerWithPanel = 251;
    const auto showsPanel = ResponsiveDesign::getContainerHeight (*this) >= lowestContainerWithPanel;
    auto area = getLocalBounds();

    // At a container height of 250 the panel gets empty bounds and the cursors the whole field;
    // from 251 on, its strip is cut off first.
    panel->setBounds (showsPanel ? area.removeFromBottom (CursorPanel::height) : juce::Rectangle<int>());

    for (auto* cursor : *this)
        cursor->setBounds (area);
}

Cursors::GhostCursor::GhostCursor()
{
    constexpr auto diameter = 40;
    setSize (diameter, diameter);
    // The ghost lies under the pointer, and would otherwise take the clicks and cause a
    // mouseExit() that hides it.
    setInterceptsMouseClicks (false, false);
}

void Cursors::GhostCursor::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white.withAlpha (juce::uint8 (18)));
    g.fillEllipse (getLocalBounds().toFloat());
    g.setColour (juce::Colours::white.withAlpha (juce::uint8 (38)));
    // An integer division: 40 / 3 gives 13 off each side, which leaves an inner disc of 14 pixels.
    g.fillEllipse (getLocalBounds().reduced (getWidth() / 3).toFloat());
}
} // namespace kiv
