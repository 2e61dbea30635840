#pragma once

#include "editor/mappings/MappingHandle.h"
#include "editor/mappings/MappingsTable.h"
#include "widgets/layout/Centered.h"
#include "widgets/look/TextBox.h"

namespace kiv::common
{
/** The table of mappings, above a handle that starts a MIDI learn for the control that it is dropped on.
    MappingsWindowOpener shows it. Message thread only.
*/
struct MappingsWindow final : juce::Component
{
    /** The automation slots may be null. The controls are looked for under the root. */
    MappingsWindow (MidiControls&, Automations*, juce::Component& searchRoot, juce::UndoManager&);

    void resized() override;

private:
    struct AddMapping final : juce::Component
    {
        explicit AddMapping (juce::Component& searchRoot);

        void resized() override;

        MappingHandle handle;
        TextBox hint;
    };

    MappingsTable table;
    Centered<AddMapping> strip;
};
} // namespace kiv::common
