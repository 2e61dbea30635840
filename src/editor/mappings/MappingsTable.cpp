/*
 * Lists the parameters that have a MIDI or automation mapping, and the one that is being learnt.
 * update() collects and sorts the rows, has the cells refreshed, fits the first column and selects
 * a row. Cells are made on demand and replaced when their row shows another parameter. A row that
 * the user selects ends MIDI learning, whereas a selection made by update() does not.
 */
#include "editor/mappings/MappingsTable.h"

#include "editor/mappings/AutomationsCell.h"
#include "editor/mappings/MidiCell.h"
#include "editor/mappings/ParameterCell.h"

namespace kiv::common
{
namespace
{
constexpr int narrowestColumn = 30;
} // namespace

MappingsTable::MappingsTable (MidiControls& midiBank, Automations* automationBank, juce::Component& searchRoot,
                              juce::UndoManager& patchUndoManager)
    : midiControls (midiBank), automations (automationBank), root (searchRoot), undoManager (patchUndoManager)
{
    const auto addColumn = [this] (const juce::String& title, Column column, int width)
    { getHeader().addColumn (title, column, width, narrowestColumn, -1, juce::TableHeaderComponent::notSortable); };

    // The width is provisional: resized() gives this column whatever the others leave.
    addColumn ("Parameter", parameterColumn, narrowestColumn);

    // Without a bank there is no automation column, which is why makeCell() can dereference the
    // pointer for that column.
    if (automations != nullptr)
    {
        addColumn ("Automation", automationColumn, targetColumnWidth);
        automations->addListener (this);
    }

    addColumn ("MIDI", midiColumn, targetColumnWidth);
    // The cells have no width of their own, so those items of the header's menu would do nothing.
    setAutoSizeMenuOptionShown (false);
    // The model has to be in place before update(), for the list asks it for the rows.
    setModel (this);
    update (nullptr);

    midiControls.addListener (this);
    midiControls.addLearnListener (this);
}

MappingsTable::~MappingsTable()
{
    // Unregistered before learning is stopped below, so that nothing reported by that call reaches
    // a table in destruction.
    midiControls.removeLearnListener (this);
    midiControls.removeListener (this);

    if (automations != nullptr)
        automations->removeListener (this);

    midiControls.stopLearning();

    // A cell that has the focus asks the model about its row as it is destroyed.
    juce::ListBox::setModel (nullptr);
}

void MappingsTable::resized()
{
    juce::TableListBox::resized();

    auto& columns = getHeader();
    // The total counts visible columns only, so a hidden one must not be subtracted from it.
    const auto shownWidth = columns.isColumnVisible (parameterColumn) ? columns.getColumnWidth (parameterColumn) : 0;
    const auto scrollBarWidth = getViewport()->canScrollVertically() ? getViewport()->getScrollBarThickness() : 0;
    // In a table of 400 with a scroll bar of 10, columns of 330 in total and 90 of them here, the
    // others take 240 and this one gets 150. The header keeps it from going below narrowestColumn.
    columns.setColumnWidth (parameterColumn, getWidth() - scrollBarWidth - (columns.getTotalWidth() - shownWidth));
}

void MappingsTable::update (MappableParameter* toSelect)
{
    // Holds until the end of the method, so that selectedRowsChanged() can tell the table's own
    // selection from the user's.
    const juce::ScopedValueSetter ownSelection (selectingRow, true);
    collectRows();

    if (const auto* learner = midiControls.getLearner())
    {
        // The learner takes precedence over the requested parameter. It may have no mapping yet,
        // and then its row is appended after the sorted ones.
        toSelect = &learner->getParameter();
        rows.addIfNotAlreadyThere (toSelect);
    }

    updateContent();
    // Follows updateContent(), because a new number of rows can bring or remove the scroll bar
    // that the column's width allows for.
    resized();
    selectRow (rows.indexOf (toSelect));
}

void MappingsTable::collectRows()
{
    // A parameter with both kinds of mapping is reported by both banks but gets one row.
    const auto add = [this] (MappableParameter& parameter) { rows.addIfNotAlreadyThere (&parameter); };
    rows.clear();
    midiControls.forEachMappedParameter (add);

    if (automations != nullptr)
        automations->forEachMappedParameter (add);

    // Natural order puts "Gain 2" before "Gain 10".
    std::ranges::sort (rows, [] (const auto& first, const auto& second)
                       { return first->getQualifiedName().compareNatural (second->getQualifiedName()) < 0; });
}

juce::Component* MappingsTable::refreshComponentForCell (int row, int column, bool, juce::Component* existing)
{
    // The list box hands a cell back only to the column that it was made for.
    std::unique_ptr<MappingCell> cell (static_cast<MappingCell*> (existing));
    // Null for a row past the end and for a parameter that has been deleted. The unique_ptr then
    // destroys the old cell, which the list box leaves to this method.
    auto* parameter = rows[row].get();

    if (parameter == nullptr)
        return nullptr;

    // A cell keeps its parameter for life, so a row that now shows another one needs a new cell.
    if (cell == nullptr || cell->parameter != parameter)
    {
        cell = makeCell (column, *parameter);
        // Listens to nested components as well, so that a press on a handle or button inside the
        // cell also selects the row.
        cell->addMouseListener (&cellMouseListener, true);
    }

    cell->update();
    return cell.release();
}

std::unique_ptr<MappingCell> MappingsTable::makeCell (int column, MappableParameter& parameter)
{
    if (column == midiColumn)
        return std::make_unique<MidiCell> (parameter, midiControls);

    if (column == automationColumn)
        return std::make_unique<AutomationsCell> (parameter, *automations);

    auto cell = std::make_unique<ParameterCell> (parameter, root);

    // Holds the source weakly, as the parameter may be deleted before the drop.
    cell->handle.onDrop = [this, source = cell->parameter] (MappableParameter& target)
    {
        if (source != nullptr)
            moveMappings (*source, target);
    };

    return cell;
}

void MappingsTable::moveMappings (MappableParameter& source, MappableParameter& target)
{
    // Both are looked up before the removals below, after which the source no longer leads to
    // them.
    const auto* slot = source.getAutomationParameter();
    const auto* control = source.getMidiControl();

    undoManager.beginNewTransaction ("assign " + target.getQualifiedName());
    source.getNode().removeAutomation (false);
    source.getNode().removeMidiMapping (false);

    if (slot != nullptr)
        target.getNode().setAutomation (slot->getSlotNumber());

    if (control != nullptr)
        target.getNode().setMidiMapping (control->getKey());

    // Comes last because it can destroy the cell whose handle made this call.
    update (&target);
}

void MappingsTable::paintRowBackground (juce::Graphics& g, int, int, int, bool isSelected)
{
    if (isSelected)
        g.fillAll (findColour (juce::TextEditor::highlightColourId));
}

void MappingsTable::selectedRowsChanged (int)
{
    if (! selectingRow)
        midiControls.stopLearning();
}

void MappingsTable::CellMouseListener::mouseDown (const juce::MouseEvent& event)
{
    // The event is relative to the component that was pressed, while the row is looked up in the
    // table's coordinates.
    const auto position = event.getEventRelativeTo (&table).getPosition();
    table.selectRow (table.getRowContainingPosition (position.x, position.y));
}
} // namespace kiv::common
