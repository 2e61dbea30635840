/*
 * Mirrors the field's visible cursors as rows, rebuilt in update() whenever the field or its
 * selection sends a change message or the list is shown or hidden. An update first matches rows to
 * cursors, then measures names and headers, and lays everything out last, since the columns depend
 * on those widths.
 */
#include "widgets/cursors/CursorsListView.h"

#include "widgets/Icons.h"
#include "widgets/cursors/CursorPanel.h"
#include "widgets/cursors/CursorsListRow.h"

namespace kiv
{
namespace
{
constexpr int rowHeight = 20, topMargin = 10, bottomMargin = 2;
constexpr int satelliteColumnWidth = 15;
} // namespace

CursorsListView::CursorsListView (Cursors& owner, CursorPanel& panel)
    : field (owner),
      addButton ("Add cursor", Button::Settings::icon (0), icons::plusBold()),
      toggleButton ("Show/hide list view", Button::Settings::icon (0), icons::list(), {}, true)
{
    addButton.onClick = [this] { field.addCursor(); };
    // Both buttons share one value, so the list can be closed from here and opened again from the
    // panel.
    toggleButton.getToggleStateValue().referTo (panel.getListButton().getToggleStateValue());
    toggleButton.onStateChange = [this] { setVisible (toggleButton.getToggleState()); };

    for (auto& header : headers)
    {
        header.setJustificationType (juce::Justification::centred);
        header.setMinimumHorizontalScale (1.0f);
        addAndMakeVisible (header);
    }

    // The content is a member, so the viewport must not delete it.
    viewport.setViewedComponent (&content, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (addButton);
    addAndMakeVisible (toggleButton);
    addAndMakeVisible (viewport);

    field.addChangeListener (this);
    field.selection.addChangeListener (this);
}

CursorsListView::~CursorsListView()
{
    field.selection.removeChangeListener (this);
    field.removeChangeListener (this);
}

void CursorsListView::update()
{
    updateRows();
    labelWidth = 0;

    for (auto& row : rows)
    {
        row->setSelected (field.selection.isSelected (&row->cursor));
        labelWidth = std::max (labelWidth, row->getNameWidth());
    }

    // updateHeaders() reads the last row, which an empty list does not have.
    if (! rows.empty())
        updateHeaders();

    fitIntoParent();
    // setBounds() calls resized() only when the size changes, but new rows or a new label width
    // need a layout even at the same size.
    resized();
}

void CursorsListView::updateRows()
{
    // A row stays for as long as its cursor does, since the user may be holding one of its sliders.
    auto oldRows = std::exchange (rows, {});

    if (! isVisible())
        return;

    for (auto* cursor : field.getVisibleCursors())
    {
        const auto old = std::find_if (oldRows.begin(), oldRows.end(),
                                       [cursor] (auto& row) { return row != nullptr && &row->cursor == cursor; });

        rows.push_back (old != oldRows.end() ? std::move (*old) : std::make_unique<Row> (*this, *cursor));
        content.addAndMakeVisible (*rows.back());
    }
}

void CursorsListView::updateHeaders()
{
    // One cursor stands for all: its parameters name the columns, and its satellite decides
    // whether that column has a width.
    const auto& cursor = rows.back()->cursor;
    satelliteWidth = cursor.getSatelliteDescription() ? satelliteColumnWidth : 0;

    for (size_t axis = 0; axis < numSliders; ++axis)
        if (const auto* parameter = cursor.getAxes()[axis])
            headers[axis].setText (parameter->getName (100), juce::dontSendNotification);
}

void CursorsListView::fitIntoParent()
{
    const auto numRows = static_cast<int> (rows.size());
    // The extra row is for the headers: three cursors take 10 + 4 * 20 + 2 = 92 pixels. Without
    // rows the list shrinks to nothing.
    const auto wantedHeight = numRows > 0 ? topMargin + (numRows + 1) * rowHeight + bottomMargin : 0;
    // The strip cannot exceed the field's height, so a longer list has to scroll.
    setBounds (field.getLocalBounds().removeFromBottom (wantedHeight));
}

void CursorsListView::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::TabbedComponent::backgroundColourId).darker (0.3f).withAlpha (juce::uint8 (230)));
}

void CursorsListView::resized()
{
    auto area = getLocalBounds().withTrimmedTop (topMargin);
    const auto headerRow = area.removeFromTop (rowHeight);
    const Columns columns (*this, headerRow);

    // The two icons share the header row with the column titles, at its outer ends.
    auto icons = headerRow.reduced (Columns::margin, 0).withHeight (Columns::iconSize);
    addButton.setBounds (icons.removeFromLeft (Columns::iconSize));
    toggleButton.setBounds (icons.removeFromRight (Columns::iconSize));

    for (size_t axis = 0; axis < numSliders; ++axis)
        headers[axis].setBounds (columns.sliders[axis]);

    // The height decides on the scroll bar, and that on the width.
    viewport.setBounds (area);
    content.setSize (area.getWidth(), static_cast<int> (rows.size()) * rowHeight);
    content.setSize (viewport.getMaximumVisibleWidth(), content.getHeight());

    auto rowsArea = content.getLocalBounds();

    for (auto& row : rows)
    {
        row->setBounds (rowsArea.removeFromTop (rowHeight));
        // Called explicitly because the columns may have moved with the label width while the
        // row's own size stayed the same.
        row->resized();
    }
}
} // namespace kiv
