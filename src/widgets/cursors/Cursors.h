#pragma once

#include "core/ChannelInfos.h"
#include "widgets/controls/ButtonGroup.h"
#include "widgets/cursors/Cursor.h"
#include "widgets/cursors/PositionSource.h"
#include "widgets/cursors/SatellitePlacement.h"

namespace kiv
{
struct CursorPanel;
struct CursorsListView;

/** The plane on which a unit's voices are added, selected, moved and removed, with a panel and a list to edit them.

    It is the array of its cursors, in voice order, of which the visible ones are the active voices. It sends a change
    message whenever one is shown or hidden. It is transparent, and its owner may add controls to it as children.
    Message thread only.
*/
struct Cursors : juce::Component,
                 juce::OwnedArray<Cursor>,
                 juce::ChangeBroadcaster,
                 juce::SettableTooltipClient,
                 PositionSource,
                 private juce::LassoSource<Cursor*>,
                 private juce::ChangeListener,
                 private Cursor::Listener
{
    using Listener = PositionSource::Listener;
    using SatellitePlacement = kiv::SatellitePlacement;

    /** Takes at least one cursor. The channels may be null. */
    Cursors (Document&, juce::OwnedArray<Cursor>&& cursors, const ChannelInfos*, SatellitePlacement = {});
    ~Cursors() override;

    /** Switches the first inactive voice on, silent while CTRL is held, and selects it. Null when all are on. */
    Cursor* addCursor (std::optional<juce::Point<float>> position = {});

    /** Switches them off and resets them. */
    void removeSelectedCursors();

    /** In voice order. */
    juce::Array<Cursor*> getVisibleCursors() const;

    /** What the thumbs can reach: the field less its panel and the cursors' margins. */
    juce::Rectangle<int> getValueArea() const { return getFirst()->getValueArea(); }

    /** Gives each visible cursor the blend of the channels that its voice reaches. */
    void colourByChannels (float spread);
    void colourByChannels (const std::function<float (size_t voice)>& getSpread);

    /** Tells the listeners of a point in pixels. */
    void indicatePosition (juce::Point<int>);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void resized() override;

    /** Shows where a click would add a cursor. */
    struct GhostCursor : juce::Component
    {
        GhostCursor();
        void paint (juce::Graphics&) override;
    };

    Document& document;
    const ChannelInfos* const channels;

    /** In the order in which they were selected. Its change messages come later. */
    juce::SelectedItemSet<Cursor*> selection;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void cursorVisibilityChanged (Cursor&, bool visible) override;
    void cursorMoved (Cursor&, juce::Point<float>) override { placeSatelliteButtons(); }
    void placeSatelliteButtons();
    Cursor* findInactiveCursor() const;

    // CursorsInput.cpp
    void findLassoItemsInArea (juce::Array<Cursor*>& items, const juce::Rectangle<int>& area) override;
    juce::SelectedItemSet<Cursor*>& getLassoSelection() override { return selection; }
    juce::Point<float> getPlaceToAdd (const juce::MouseEvent&) const;
    void showGhostIf (bool clickWouldAdd);
    void moveGhost (const juce::MouseEvent&);

    // CursorsRelay.cpp
    void cursorMouseDown (Cursor&, const juce::MouseEvent&) override;
    void cursorMouseUp (Cursor&, const juce::MouseEvent&) override;
    void cursorMouseEnter (Cursor& cursor, const juce::MouseEvent&) override { indicateValuesOf (cursor); }
    void cursorMouseExit (Cursor&, const juce::MouseEvent&) override;
    void cursorDragged (Cursor&, juce::Point<float>, bool elastic) override;
    void cursorElasticReleased (Cursor&) override;
    void cursorReanchored (Cursor&) override;
    void cursorDoubleClicked (Cursor&) override { removeSelectedCursors(); }
    void cursorWheelMoved (Cursor&, float delta) override;
    void cursorTargeted (Cursor& cursor) override { selection.selectOnly (&cursor); }
    void cursorModulationConnected (Cursor&, ModulationSource&) override;
    void indicateValuesOf (const Cursor&);
    juce::Array<Cursor*> getOtherSelected (Cursor&) const;
    Cursor* findCursorAt (juce::Point<float>);

    const SatellitePlacement satellitePlacement;

    /** What goes along with the pressed cursor, whatever becomes of the selection meanwhile. */
    juce::Array<Cursor*> followers;

    /** A press on a selected cursor may begin a drag of them all, so only its release changes the selection. */
    bool clickSelectPending = false;

    juce::LassoComponent<Cursor*> lasso;
    GhostCursor ghost;
    ButtonGroup satelliteGroup;
    std::unique_ptr<CursorPanel> panel;
    std::unique_ptr<CursorsListView> listView;
};
} // namespace kiv
