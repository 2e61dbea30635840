#pragma once

#include "widgets/cursors/Cursors.h"
#include "widgets/cursors/MultiSlider.h"
#include "widgets/layout/Centered.h"
#include "widgets/layout/WithLabel.h"

namespace kiv
{
/** The strip along the bottom of a field: it adds and deletes cursors, and edits the selected ones together.
    Message thread only.
*/
struct CursorPanel : juce::Component, private juce::ChangeListener
{
    static constexpr int height = 51;

    struct Title;

    explicit CursorPanel (Cursors& owner);
    ~CursorPanel() override;

    /** Its toggle state tells whether the list view is shown. */
    juce::Button& getListButton() noexcept { return listButton; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void rebuildSliders();
    void rebuildSatellites();
    void buildTitle (const juce::Array<Cursor*>& visibleCursors);
    void layOutTopRow (juce::Rectangle<int>);
    void layOutSliders (juce::Rectangle<int>);

    Cursors& field;

    /** The selection that the controls were built for. */
    juce::Array<Cursor*> edited;

    juce::OwnedArray<WithLabel<MultiSlider>> sliders;

    /** One for each selected cursor, of which only the last is shown. The group makes it stand for all. */
    juce::OwnedArray<SatelliteButton> satelliteButtons;
    std::unique_ptr<MultiControlModulationsIndicator> satelliteIndicator;
    ButtonGroup satelliteGroup;

    std::unique_ptr<Centered<Title>> title;
    Button addButton, deleteButton, listButton;
    juce::Label hint;
};
} // namespace kiv
