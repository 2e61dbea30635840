#pragma once

#include "widgets/cursors/CursorsListView.h"

namespace kiv
{
/** Where the cells of a row, or the headers above them, lie. */
struct CursorsListView::Columns
{
    Columns (const CursorsListView&, juce::Rectangle<int> row);

    static constexpr int margin = 10, iconSize = 11;

    juce::Rectangle<int> label, satellite, remove;
    std::array<juce::Rectangle<int>, numSliders> sliders;
};

/** One cursor in the list: its name, which selects it, its satellite button, its sliders, and a button to remove it. */
struct CursorsListView::Row : juce::Component
{
    Row (CursorsListView& owner, Cursor& shownCursor);
    ~Row() override;

    /** Lights the name, and links the controls with those of the other selected rows. */
    void setSelected (bool shouldBeSelected);

    int getNameWidth() const;

    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

    Cursor& cursor;

private:
    struct CursorLabel : juce::Label
    {
        explicit CursorLabel (Row& owner);
        void mouseDown (const juce::MouseEvent&) override;

        Row& row;
    };

    void removeCursor();

    CursorsListView& list;
    bool selected = false;
    CursorLabel label { *this };
    std::optional<SatelliteButton> satellite;
    std::array<std::optional<Slider>, numSliders> sliders;
    Button removeButton;
};
} // namespace kiv
