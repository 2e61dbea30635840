/*
 * Lays out the graph's modulation sources as a row of frames, followed by a button that adds
 * another. The add button and the frames' close buttons change only the graph's module list;
 * frames are inserted, removed and moved in the listener callbacks, which keeps their order that
 * of the modules. Each of those callbacks clears the drag handler before it touches the frames and
 * lays out the row afterwards. The editor takes its height from outside and sets its own width to
 * fit the row.
 */
#include "editor/modulation/ModulationGraphEditor.h"

#include "editor/ModuleSelector.h"
#include "editor/PlaceholderOutline.h"
#include "widgets/Icons.h"
#include "widgets/layout/Viewport.h"
#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
namespace
{
constexpr int frameMargin = 8;

// The end bar is as wide as the space between two frames, 2 * 8 = 16.
constexpr DeviceChainDragHandler::Style dragStyle { .overlayCornerSize = ModulationEditorWrapper::cornerSize,
                                                    .overlayIsSquareAtBottomRight = false,
                                                    .endBarWidth = 2 * frameMargin };
} // namespace

ModulationGraphEditor::ModulationGraphEditor (ModulationGraphProcessor& modulationGraph, WireViewManager& wires)
    : graph (modulationGraph),
      wireView (wires),
      dragHandler (graph.getModules(), *this, wrappers, dragStyle),
      addButton ("Add modulation", Button::Settings::standard (12), icons::plusBold())
{
    addButton.onClick = [this] { offerSources(); };
    addAndMakeVisible (addButton);
    graph.addListener (this);
}

ModulationGraphEditor::~ModulationGraphEditor()
{
    // No callback may change the list of frames while they are being taken down.
    graph.removeListener (this);

    // A name box stays open while another program holds the keyboard; closing the pane then keeps what was typed, as
    // losing the focus does. A frame whose source is removed drops it instead.
    for (auto* frame : wrappers)
        frame->keepTypedName();

    // Done in the body, while the drag handler that listens to the frames' name labels still
    // exists.
    wrappers.clear();
}

void ModulationGraphEditor::moduleAdded (int index, ModuleProcessorWrapper& source)
{
    dragHandler.clear();

    // The cast is unchecked, so the graph may hold nothing but modulation sources.
    auto* frame = wrappers.insert (
        index, std::make_unique<ModulationEditorWrapper> (static_cast<ModulationSource&> (source), wireView));
    // The index is looked up at the click, since it shifts as other frames come and go: the frame
    // at 2 is at 1 once the first is closed.
    frame->onCloseRequested = [this, frame] { graph.getModules().removeModule (wrappers.indexOf (frame)); };
    frame->getDragger().addMouseListener (&dragHandler, false);
    frame->setLookAndFeel (&LookAndFeel::getEditorInstance());
    addAndMakeVisible (frame);
    resized();
}

void ModulationGraphEditor::moduleRemoved (int index)
{
    dragHandler.clear();
    wrappers.remove (index);
    resized();
}

void ModulationGraphEditor::moduleMoved (int from, int to)
{
    dragHandler.clear();
    wrappers.move (from, to);
    resized();
}

void ModulationGraphEditor::offerSources()
{
    constexpr auto margin = 20, width = 280, height = 120;
    ModuleSelector::showInCallOut<margin, ModulationSelector> (addButton, width, height,
                                                               [this] (auto& type) { addSource (type); });
}

void ModulationGraphEditor::addSource (const juce::Identifier& type)
{
    graph.getModules().insertModule (-1, type, findFreeId());
    // The button stands behind the last frame, so scrolling to it shows the end of the row.
    scrollIntoView (addButton);
}

int ModulationGraphEditor::findFreeId() const
{
    // The smallest, so that the colours of closed sources come into use again.
    const auto sources = graph.getSources();
    auto id = 0;

    // With ids 0, 1 and 3 in use this returns 2, and without sources 0. It ends because a finite
    // number of sources cannot take up every id.
    while (std::ranges::count (sources, id, &ModulationSource::getId) > 0)
        ++id;

    return id;
}

void ModulationGraphEditor::resized()
{
    constexpr auto leftMargin = 3, addButtonSize = 30;
    auto x = leftMargin;

    for (auto* frame : wrappers)
    {
        // The frame corrects its width as it gets its height, so its right edge is read only
        // afterwards. Frames 300 and 200 wide lie at 11 to 311 and 327 to 527, and the last column
        // starts at 535.
        frame->setBounds (x + frameMargin, 0, frame->getWidth(), getHeight());
        x = frame->getRight() + frameMargin;
    }

    // The button is centred in a column of 60, or of 90 while there are no frames.
    const juce::Rectangle lastColumn (x, 0, (wrappers.isEmpty() ? 3 : 2) * addButtonSize, getHeight());
    addButton.setBounds (lastColumn.withSizeKeepingCentre (addButtonSize, addButtonSize));
    dragHandler.layOutMarkers();
    // A new width calls this function again, but the result does not depend on the old width, so
    // the second pass changes nothing. Two frames of 300 and 200 give 535 + 60 = 595.
    setSize (lastColumn.getRight(), getHeight());
}

// The outline fills the row only while it is empty. The editor is then 3 + 90 = 93 wide, and the
// outline runs from -9 to 92.
void ModulationGraphEditor::paintOverChildren (juce::Graphics& g)
{
    // Its left side lies beyond the window's edge.
    if (wrappers.isEmpty())
        paintPlaceholderOutline (g, *this, getLocalBounds().reduced (1, 6).withLeft (-9),
                                 ModulationEditorWrapper::cornerSize);
}
} // namespace kiv::common
