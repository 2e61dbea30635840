#pragma once

#include "editor/status/LoadMeterComponent.h"
#include "editor/status/PatchBrowser.h"
#include "editor/status/ShowWiresButton.h"
#include "editor/status/TooltipArea.h"
#include "engine/MainProcessor.h"
#include "widgets/controls/UndoRedoButtons.h"
#include "widgets/controls/ZoomButtons.h"

namespace kiv::common
{
/** What the status bars of both shells hold. A shell adds its own button, and says what the file buttons do.
    Message thread.
*/
struct StatusBar : juce::Component
{
    static constexpr int height = 40;

    /** Its owner says what a click does. */
    Button mappingsButton;

protected:
    static constexpr int buttonWidth = 27;

    StatusBar (MainProcessor& processor, juce::ApplicationCommandManager& commandManager, LoadMeterProcessor& load);

    /** Places the load meter and the undo buttons, and returns the room beside them. */
    juce::Rectangle<int> layOutLeftEnd();

    /** Places the zoom buttons at the left of the area and the patch's controls at its right. The tooltip gets what is
        left between them, less a gap on either side.
    */
    void layOutRest (juce::Rectangle<int> area, int tooltipGap);

    Button openButton, saveAsButton, newButton;

private:
    UndoRedoButtons undoRedoButtons;
    ZoomButtons zoomButtons;
    PatchBrowser patchBrowser;
    ShowWiresButton showWiresButton;
    LoadMeterComponent loadMeter;
    TooltipArea tooltipArea;
};
} // namespace kiv::common
