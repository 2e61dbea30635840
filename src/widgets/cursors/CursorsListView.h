#pragma once

#include "widgets/cursors/Cursors.h"
#include "widgets/cursors/SliderGroup.h"

namespace kiv
{
/** A field's active cursors as rows of sliders, of which the selected ones are linked. It keeps itself at the bottom
    of its parent, and has rows only while it is shown. Message thread only.
*/
struct CursorsListView : juce::Component, private juce::ChangeListener
{
    struct Row;

    /** Shown while the panel's list toggle is on, over the bottom of the field and the panel there. */
    CursorsListView (Cursors& owner, CursorPanel& panel);
    ~CursorsListView() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override { update(); }
    void parentSizeChanged() override { fitIntoParent(); }

private:
    struct Columns;

    static constexpr size_t numSliders = std::tuple_size_v<Cursor::Axes>;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { update(); }
    void update();
    void updateRows();
    void updateHeaders();
    void fitIntoParent();

    Cursors& field;
    Button addButton, toggleButton;
    std::array<juce::Label, numSliders> headers;
    juce::Component content;
    juce::Viewport viewport;

    std::array<SliderGroup, numSliders> sliderGroups;
    ButtonGroup satelliteGroup;
    int labelWidth = 0, satelliteWidth = 0;

    /** In voice order. */
    std::vector<std::unique_ptr<Row>> rows;
};
} // namespace kiv
