/*
 * Creates the controls that the status bars share and lays them out in two steps. A derived bar
 * first calls layOutLeftEnd, may cut room for its own controls from the area it gets back, and
 * passes the rest to layOutRest. Nothing here calls either step, so the derived bar has to do so
 * whenever its size changes.
 */
#include "editor/shell/StatusBar.h"

#include "core/text/Utf8.h"
#include "widgets/CommandIds.h"
#include "widgets/Icons.h"

namespace kiv::common
{
namespace
{
constexpr int margin = 5;
constexpr int smallGap = 5;
constexpr int groupGap = 20;
} // namespace

StatusBar::StatusBar (MainProcessor& processor, juce::ApplicationCommandManager& commandManager,
                      LoadMeterProcessor& load)
    : mappingsButton ("Manage parameter mappings", Button::Settings::icon (4), icons::automations()),
      openButton (utf8 ("Open file…"), Button::Settings::icon(), icons::open()),
      saveAsButton (utf8 ("Save to file as…"), Button::Settings::icon(), icons::saveAs()),
      newButton ("Start new document", Button::Settings::icon(), icons::file()),
      undoRedoButtons (processor.getUndoManager()),
      zoomButtons (commandManager),
      patchBrowser (processor.fileManager),
      showWiresButton (processor.wireViewManager),
      loadMeter (load)
{
    // A click goes through the command manager. The false keeps the button from making its tooltip
    // out of the command's description.
    showWiresButton.setCommandToTrigger (&commandManager, commands::showWires, false);

    for (auto* child :
         std::initializer_list<Component*> { &loadMeter, &undoRedoButtons, &zoomButtons, &tooltipArea, &showWiresButton,
                                             &mappingsButton, &patchBrowser, &openButton, &saveAsButton, &newButton })
        addAndMakeVisible (child);
}

juce::Rectangle<int> StatusBar::layOutLeftEnd()
{
    // The margin leaves 30 of a height of 40. The items below take 13 + 10 + 70 + 5 = 98, so the
    // returned area starts at x = 103.
    auto area = getLocalBounds().reduced (margin);

    loadMeter.setBounds (area.removeFromLeft (13));
    area.removeFromLeft (10);
    undoRedoButtons.setBounds (area.removeFromLeft (70));
    area.removeFromLeft (smallGap);
    return area;
}

void StatusBar::layOutRest (juce::Rectangle<int> area, int tooltipGap)
{
    // The area is captured by reference and shrinks with each call, so the calls below run from
    // right to left on screen.
    const auto placeAtRight = [&area] (Component& child, int width, int gapBefore)
    {
        child.setBounds (area.removeFromRight (width));
        area.removeFromRight (gapBefore);
    };

    zoomButtons.setBounds (area.removeFromLeft (40));
    area.removeFromLeft (tooltipGap);

    placeAtRight (newButton, 22, smallGap);
    placeAtRight (saveAsButton, buttonWidth, smallGap);
    placeAtRight (openButton, buttonWidth, groupGap);
    placeAtRight (patchBrowser, 200, groupGap);
    placeAtRight (mappingsButton, buttonWidth, smallGap);
    placeAtRight (showWiresButton, buttonWidth, tooltipGap);
    // The tooltip comes last because it takes the remainder. The zoom buttons use 40 and the
    // controls at the right 385 with their gaps, so an area of 1000 with a tooltipGap of 10 leaves
    // 555. When room is short, the rectangle gives no more than it has, and the tooltip is the
    // first to shrink to nothing.
    tooltipArea.setBounds (area);
}
} // namespace kiv::common
