/*
 * Builds and lays out one row of the list, whose controls edit the parameters of its cursor
 * directly. While selected, a row has its controls in the list's groups. Clicks on the name change
 * the field's selection, and the list then calls setSelected() on its rows.
 */
#include "widgets/cursors/CursorsListRow.h"

#include "core/parameters/ActiveParameter.h"
#include "core/text/Utf8.h"
#include "widgets/Icons.h"

namespace kiv
{
CursorsListView::Columns::Columns (const CursorsListView& list, juce::Rectangle<int> row)
{
    constexpr auto gapAfterLabel = 7, gapBeforeSliders = 3;

    row.reduce (margin, 0);
    label = row.removeFromLeft (list.labelWidth + gapAfterLabel);
    satellite = row.removeFromLeft (list.satelliteWidth);
    row.removeFromLeft (gapBeforeSliders);
    remove = row.removeFromRight (iconSize);

    // A row of 300 pixels with a label width of 60 and a satellite width of 15 leaves 280 - 67 -
    // 15 - 3 - 11 = 184 for the sliders. What the integer division drops stays free on the right.
    const auto sliderWidth = row.getWidth() / static_cast<int> (numSliders);

    for (auto& slider : sliders)
        slider = row.removeFromLeft (sliderWidth);
}

CursorsListView::Row::CursorLabel::CursorLabel (Row& owner)
    : juce::Label ("cursor name", owner.cursor.getName()), row (owner)
{
    setTooltip (getText() + utf8 ("    |[click select, ⌘-click toggle selection]"));
    setBorderSize ({});
    setMinimumHorizontalScale (1.0f);
}

void CursorsListView::Row::CursorLabel::mouseDown (const juce::MouseEvent& event)
{
    row.list.field.selection.addToSelectionBasedOnModifiers (&row.cursor, event.mods);
}

CursorsListView::Row::Row (CursorsListView& owner, Cursor& shownCursor)
    : juce::Component (shownCursor.getName()),
      cursor (shownCursor),
      list (owner),
      removeButton ("Delete", Button::Settings::icon (0), icons::trash())
{
    addAndMakeVisible (label);

    if (const auto& description = cursor.getSatelliteDescription())
    {
        addAndMakeVisible (satellite.emplace (*description));
        satellite->setMargin (0);
    }

    // An axis without a parameter gets no slider, but its column stays empty so that the others
    // keep their places.
    for (size_t axis = 0; axis < numSliders; ++axis)
        if (auto* parameter = cursor.getAxes()[axis])
            addAndMakeVisible (sliders[axis].emplace (Slider::Settings::horizontal(), *parameter));

    // removeCursor() dereferences the active parameter without a check, so the button must stay
    // disabled where there is none.
    removeButton.setEnabled (cursor.getActiveParameter() != nullptr);
    removeButton.onClick = [this] { removeCursor(); };
    addAndMakeVisible (removeButton);
}

// The groups belong to the list and outlive the row, so its controls must leave them before they
// are destroyed.
CursorsListView::Row::~Row() { setSelected (false); }

void CursorsListView::Row::removeCursor()
{
    list.field.document.getUndoManager().beginNewTransaction ("remove " + cursor.getName());
    // The row itself goes later, when the hidden cursor makes the field send its change message
    // and the list updates.
    cursor.getActiveParameter()->setValueNotifyingHost (0.0f);
}

void CursorsListView::Row::setSelected (bool shouldBeSelected)
{
    // Returning on no change keeps controls from being added to a group twice. The lambda below
    // already reads the new state.
    if (std::exchange (selected, shouldBeSelected) == shouldBeSelected)
        return;

    const auto link = [this] (auto& group, auto& control)
    {
        if (control && selected)
            group.add (*control);
        else if (control)
            group.remove (*control);
    };

    for (size_t axis = 0; axis < numSliders; ++axis)
        link (list.sliderGroups[axis], sliders[axis]);

    link (list.satelliteGroup, satellite);
    lookAndFeelChanged();
}

int CursorsListView::Row::getNameWidth() const
{
    return juce::GlyphArrangement::getStringWidthInt (label.getFont(), label.getText());
}

void CursorsListView::Row::lookAndFeelChanged()
{
    // A selected name falls back to the label's usual colour. The other colour is a copy from the
    // look-and-feel, so it must be fetched again when that or the parent changes.
    if (selected)
        label.removeColour (juce::Label::textColourId);
    else
        label.setColour (juce::Label::textColourId, findColour (juce::DrawableButton::textColourId));
}

void CursorsListView::Row::resized()
{
    const Columns columns (list, getLocalBounds());
    label.setBounds (columns.label);
    removeButton.setBounds (columns.remove);

    if (satellite)
        satellite->setBounds (columns.satellite);

    for (size_t axis = 0; axis < numSliders; ++axis)
        if (sliders[axis])
            sliders[axis]->setBounds (columns.sliders[axis]);
}
} // namespace kiv
