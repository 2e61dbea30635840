#pragma once

#include "editor/mappings/MappingCell.h"
#include "patch/Automations.h"
#include "patch/MidiControls.h"

namespace kiv::common
{
/** A row for each mapped parameter, by name, and one for the parameter that is being learned.
    Selecting another row, or destroying the table, ends that learn and assigns what it heard. Message thread only.
*/
struct MappingsTable final : private juce::TableListBoxModel,
                             juce::TableListBox,
                             private Mappings::Listener,
                             private MidiControls::LearnListener
{
    enum Column
    {
        parameterColumn = 1,
        midiColumn,
        automationColumn
    };

    static constexpr int targetColumnWidth = 155;

    /** Without automation slots there is no column for them. The handles look for controls under the root. */
    MappingsTable (MidiControls&, Automations*, juce::Component& searchRoot, juce::UndoManager&);
    ~MappingsTable() override;

    int getNumRows() override { return rows.size(); }
    void resized() override;

private:
    /** Selects the row of a cell that is pressed, whichever of its controls takes the press. */
    struct CellMouseListener final : juce::MouseListener
    {
        explicit CellMouseListener (MappingsTable& owner) : table (owner) {}

        void mouseDown (const juce::MouseEvent&) override;

        MappingsTable& table;
    };

    /** Reads the rows anew and selects that of the parameter, unless a learn keeps its own selected. */
    void update (MappableParameter* toSelect);
    void collectRows();
    std::unique_ptr<MappingCell> makeCell (int column, MappableParameter&);
    void moveMappings (MappableParameter& source, MappableParameter& target);

    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool isSelected) override;
    void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
    juce::Component* refreshComponentForCell (int row, int column, bool isSelected, juce::Component*) override;
    void backgroundClicked (const juce::MouseEvent&) override { deselectAllRows(); }
    void selectedRowsChanged (int) override;

    void mappingsChanged() override { update (rows[getSelectedRow()]); }
    void learningStarted (MidiControls::Learner&) override { update (nullptr); }
    void learningFinished (MappableParameter& learned) override { update (&learned); }

    CellMouseListener cellMouseListener { *this };
    MidiControls& midiControls;
    Automations* const automations;
    juce::Component& root;
    juce::UndoManager& undoManager;
    juce::Array<juce::WeakReference<MappableParameter>> rows;
    bool selectingRow = false;
};
} // namespace kiv::common
