/*
 * Shows a graph's units side by side, a single maximised unit alone, or a splash screen when there
 * are none. Clicks change the graph's module list, and the frames follow in moduleAdded,
 * moduleRemoved and moduleMoved. There is one insert button more than there are frames, and button
 * i stands in front of frame i. The height is given through fitInto, while resized picks one of
 * the three layouts and takes this editor's width from it.
 */
#include "editor/chain/UnitGraphEditor.h"

#include "widgets/Icons.h"
#include "widgets/layout/Viewport.h"
#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
namespace
{
constexpr int initialHeight = 800;
constexpr int greatestWidth = 100000;
constexpr int gapWidth = 40;
constexpr int addButtonSize = 20;

constexpr DeviceChainDragHandler::Style dragStyle { .overlayCornerSize = UnitEditorWrapper::cornerSize,
                                                    .overlayIsSquareAtBottomRight = true,
                                                    .endBarWidth = gapWidth };
} // namespace

juce::AudioProcessorEditor* UnitGraphProcessor::createEditor() { return new UnitGraphEditor (*this); }

UnitGraphEditor::UnitGraphEditor (UnitGraphProcessor& unitGraph)
    : juce::AudioProcessorEditor (unitGraph),
      graph (unitGraph),
      dragHandler (unitGraph.getModules(), *this, editors, dragStyle),
      splashScreen (unitGraph.fileManager)
{
    splashScreen.unitSelector.onClick = [this] (auto& type) { insertUnit (0, type); };
    dragHandler.onDragStateChanged = [this] (bool dragging) { showDragState (dragging); };
    addChildComponent (splashScreen);
    addAddButton();

    for (auto* unit : graph.getUnits())
        addUnitEditor (editors.size(), *unit);

    graph.addListener (this);
    // The width of 0 is only a start: the resized call that this sets off puts in the width of the
    // layout.
    setSize (0, initialHeight);
}

UnitGraphEditor::~UnitGraphEditor()
{
    graph.removeListener (this);
    graph.editorBeingDeleted (this);
    // Deletes the frames while the members that they report to still exist.
    editors.clear();
}

void UnitGraphEditor::addAddButton()
{
    // The index stays right for good, because buttons are added and removed only at the end of the
    // list. Button 2 inserts in front of whichever frame is third at the time.
    const auto index = addButtons.size();
    auto* button =
        addButtons.add (std::make_unique<Button> ("Insert module here", Button::Settings::standard(), icons::plus()));
    button->onClick = [this, index] { offerUnits (index); };
    addAndMakeVisible (button);
}

void UnitGraphEditor::addUnitEditor (int index, UnitProcessorWrapper& unit)
{
    auto* frame = editors.insert (index, std::make_unique<UnitEditorWrapper> (unit));
    frame->setLookAndFeel (&LookAndFeel::getSelectorInstance());
    addAndMakeVisible (frame);
    addAddButton();

    frame->addComponentListener (this);
    frame->addListener (this);
    frame->getDragger().addMouseListener (&dragHandler, true);

    // A frame that arrives maximised takes the place of the one shown alone before.
    if (frame->isMaximized())
        maximizedEditor = frame;
}

void UnitGraphEditor::offerUnits (int index)
{
    constexpr auto margin = 25, width = 330, height = 380;
    ModuleSelector::showInCallOut<margin, UnitSelector> (*addButtons[index], width, height,
                                                         [this, index] (auto& type) { insertUnit (index, type); });
}

ModuleProcessorWrapper* UnitGraphEditor::insertUnit (int index, const juce::Identifier& type)
{
    // An unknown type inserts nothing and gives null.
    if (graph.findDescription (type) == nullptr)
        return nullptr;

    // With 3 frames, 7 becomes 3 and -1 becomes 0.
    index = std::clamp (index, 0, editors.size());
    // The lines below need moduleAdded to have run by the time this returns, as they use the new
    // frame and the button after it.
    graph.getModules().insertModule (index, type);

    // With the insert button that follows it, so that the next unit can be added at once.
    scrollIntoView (*addButtons[index + 1]);
    scrollIntoView (*editors[index]);
    return &graph.getModule (index);
}

void UnitGraphEditor::moduleAdded (int index, ModuleProcessorWrapper& unit)
{
    // The drag handler works on the same list of frames, so it is cleared before the list changes,
    // here as in the removal and the move.
    dragHandler.clear();
    addUnitEditor (index, static_cast<UnitProcessorWrapper&> (unit));
    resized();
}

void UnitGraphEditor::moduleRemoved (int index)
{
    // Compared while the frame still exists; afterwards maximizedEditor would point to a deleted
    // one.
    const auto wasMaximized = editors[index] == maximizedEditor;

    dragHandler.clear();
    editors.remove (index);
    // The last button goes, whichever frame was removed, so that the others keep an unbroken run
    // of indices.
    addButtons.removeLast();

    if (wasMaximized)
        maximizedEditor = findMaximizedEditor();

    resized();
}

void UnitGraphEditor::moduleMoved (int from, int to)
{
    dragHandler.clear();
    // Only the order changes: maximizedEditor still points to the same frame, and the buttons stay
    // where they are.
    editors.move (from, to);
    resized();
}

void UnitGraphEditor::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        resized();
}

void UnitGraphEditor::closeRequested (UnitEditorWrapper& frame)
{
    // The removal leads to moduleRemoved, which deletes the frame, so nothing may use it after
    // this.
    if (const auto index = editors.indexOf (&frame); index >= 0)
        graph.getModules().removeModule (index);
}

void UnitGraphEditor::maximizedChanged (UnitEditorWrapper& frame, bool isMaximized)
{
    // Noted before maximizedEditor changes. A frame restored while it was shown alone hands over
    // to another that is still maximised, if there is one.
    const auto wasShownAlone = &frame == maximizedEditor;

    if (isMaximized)
        maximizedEditor = &frame;
    else if (wasShownAlone)
        maximizedEditor = findMaximizedEditor();

    resized();

    // Needs the positions that resized has just set; a restored frame may now stand far along the
    // chain.
    if (wasShownAlone)
        scrollIntoView (frame);
}

UnitEditorWrapper* UnitGraphEditor::findMaximizedEditor() const
{
    // A patch may say so of more than one unit.
    const auto found = std::ranges::find_if (editors, &UnitEditorWrapper::isMaximized);
    return found != editors.end() ? *found : nullptr;
}

void UnitGraphEditor::showDragState (bool dragging)
{
    constexpr auto fadeMs = 150;
    // Stops running fades where they are, so that a quick end of the drag doesn't leave one
    // working against the new state.
    animator.cancelAllAnimations (false);

    const auto show = [&] (juce::Component& component)
    {
        // Hidden components are made opaque rather than faded, so they are ready when they are
        // next shown. The end of a drag shows everything at once, without a fade.
        if (dragging && component.isVisible())
            animator.animateComponent (&component, component.getBounds(), 0.0f, fadeMs, false, 1.0, 1.0);
        else
            component.setAlpha (1.0f);
    };

    show (splashScreen);

    for (auto* button : addButtons)
        show (*button);
}

void UnitGraphEditor::fitInto (int widthOfView, int height)
{
    // Stored first, because setSize runs resized, which needs it for a maximised unit.
    viewWidth = widthOfView;

    // With the height unchanged setSize would not lay anything out, yet the width of the view may
    // be new.
    if (height == getHeight())
        resized();
    else
        setSize (getWidth(), height);
}

void UnitGraphEditor::resized()
{
    // The frames, and this editor itself, report the sizes that they are given here.
    if (layingOut)
        return;

    const juce::ScopedValueSetter guard (layingOut, true);
    const auto showsSplash = editors.isEmpty();
    const auto showsChain = ! showsSplash && maximizedEditor == nullptr;

    splashScreen.setVisible (showsSplash);

    for (auto* frame : editors)
        frame->setVisible (showsChain || frame == maximizedEditor);

    for (auto* button : addButtons)
        button->setVisible (showsChain);

    // With frames present and the chain not shown, maximizedEditor is set, so layOutMaximized can
    // use it unchecked.
    const auto width = showsChain ? layOutChain() : showsSplash ? layOutSplashScreen() : layOutMaximized();
    setSize (std::min (width, greatestWidth), getHeight());
    // Comes last, since the markers depend on where the frames have ended up.
    dragHandler.layOutMarkers();
}

int UnitGraphEditor::layOutSplashScreen()
{
    splashScreen.setSize (getHeight() * 3 / 4, getHeight());
    return splashScreen.getWidth();
}

int UnitGraphEditor::layOutMaximized()
{
    constexpr auto margins = 50;
    // A view of 1000 leaves 950, or 700 for a unit that allows no more; a view narrower than the
    // margins gives 0.
    const auto width = std::clamp (viewWidth - margins, 0, maximizedEditor->getConstrainer()->getMaximumWidth());
    maximizedEditor->setBounds (0, 0, width, getHeight());

    // The hidden frames wait at either end, where a drag finds the gaps beside the one that is shown.
    const auto position = editors.indexOf (maximizedEditor);

    // If frame 1 of 3 is shown 700 wide, a frame 0 of width 300 waits at x -300 and frame 2 at x
    // 700.
    for (auto index = 0; index < editors.size(); ++index)
        if (auto* frame = editors[index]; index != position)
            frame->setTopLeftPosition (index < position ? -frame->getWidth() : maximizedEditor->getRight(), 0);

    // Read back from the frame, which may have taken its editor's width instead of the one set
    // above.
    return maximizedEditor->getWidth();
}

// Frames of 500 and 300 start at x 40 and 580, with gaps of 40 before, between and after them,
// which makes 920 in all.
int UnitGraphEditor::layOutChain()
{
    auto x = 0;

    for (auto index = 0; index < addButtons.size(); ++index)
    {
        const juce::Rectangle gap (x, 0, gapWidth, getHeight());
        addButtons[index]->setBounds (gap.withSizeKeepingCentre (addButtonSize, addButtonSize));
        x = gap.getRight();

        // Past the last frame the array gives null, so the last button closes the chain with a gap
        // only.
        if (auto* frame = editors[index])
        {
            // Setting the height may change the frame's width through its aspect ratio, so the
            // next x is read from the frame afterwards.
            frame->setBounds (x, 0, frame->getWidth(), getHeight());
            x = frame->getRight();
        }
    }

    return x;
}
} // namespace kiv::common
