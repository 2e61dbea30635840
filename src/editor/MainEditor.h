#pragma once

#include "editor/chain/UnitsArea.h"
#include "editor/modulation/ScrollableModulationGraphEditor.h"
#include "editor/sidebar/Sidebar.h"
#include "engine/MainProcessor.h"
#include "widgets/layout/StretchableSeparator.h"

namespace kiv::common
{
/** The working area of both shells: the unit chain above the modulation sources, and the sidebar beside them.
    It starts at 1200 by 800. Message thread only.
*/
struct MainEditor : juce::Component
{
    /** The value stores the position of the divider between the units and the sources. An empty one is filled in,
        so a patch's comes from getViewPropertyAsValue.
    */
    MainEditor (MainProcessor& processor, juce::Value dividerValue);
    ~MainEditor() override;

    void resized() override;

private:
    void childBoundsChanged (juce::Component* child) override;

    UnitsArea unitsArea;
    ScrollableModulationGraphEditor modulationPane;
    ModuleAreaSeparator divider;
    Sidebar sidebar;
};
} // namespace kiv::common
