/*
 * Follows a drag along a row of frames and turns it into one move in the module list. mouseDown
 * records the frame, mouseDrag keeps the target gap up to date through updateTarget, and mouseUp
 * carries out the move. Dragged files enter at updateTarget directly, with no dragIndex. The
 * markers are laid out from these two indices, which hold only as long as the frames stay the
 * same.
 */
#include "editor/DeviceChainDragHandler.h"

namespace kiv::common
{
void DeviceChainDragHandler::MoveTargetBar::paint (juce::Graphics& g)
{
    g.setColour (findColour (juce::Slider::trackColourId));
    // A gap 12 wide puts the two-pixel line at 5, with 5 pixels free on either side.
    g.fillRect ((getWidth() - 1) / 2, 0, 2, getHeight());
}

DeviceChainDragHandler::DeviceChainDragHandler (GraphDocument::Modules& list, juce::Component& row,
                                                std::function<Frames()> frames, Style style)
    : modules (list),
      owner (row),
      getFrames (std::move (frames)),
      endBarWidth (style.endBarWidth),
      overlay (juce::Colours::grey, style.overlayCornerSize, style.overlayIsSquareAtBottomRight)
{
    overlay.setAlwaysOnTop (true);
    overlay.setAlpha (0.2f);
    owner.addChildComponent (overlay);
    owner.addChildComponent (moveTargetBar);
    owner.addKeyListener (this);
}

// The owner keeps a plain pointer to its key listener, so it must still exist here.
DeviceChainDragHandler::~DeviceChainDragHandler() { owner.removeKeyListener (this); }

void DeviceChainDragHandler::mouseDown (const juce::MouseEvent& event)
{
    clear();

    if (event.mods.isPopupMenu())
        return;

    const auto frames = getFrames();

    for (auto index = 0; index < frames.size(); ++index)
        if (frames[index]->isParentOf (event.originalComponent))
            dragIndex = index;
}

void DeviceChainDragHandler::mouseDrag (const juce::MouseEvent& event)
{
    // A plain click on the grip moves nothing, since no target is set until the mouse has really
    // been dragged.
    if (dragIndex && event.mouseWasDraggedSinceMouseDown())
        updateTarget (event.getEventRelativeTo (&owner).getPosition());
}

void DeviceChainDragHandler::mouseUp (const juce::MouseEvent&)
{
    // Both indices are copied because clear() empties them, and it runs before the move changes
    // the frames. Frame 1 dropped in gap 3 goes to index 2; frame 2 dropped in gap 0 goes to index
    // 0.
    const auto from = dragIndex;
    const auto gap = targetIndex;
    clear();

    // The gaps behind a frame move up by one when it is taken out.
    if (from && gap)
        modules.moveModule (*from, *gap > *from ? *gap - 1 : *gap);
}

bool DeviceChainDragHandler::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // Outside a drag, Escape is left to other listeners. After a cancel dragIndex is empty, so
    // further mouse movement is ignored until the next press.
    if (! dragging || ! key.isKeyCode (juce::KeyPress::escapeKey) || key.getModifiers().isAnyModifierKeyDown())
        return false;

    clear();
    return true;
}

void DeviceChainDragHandler::updateTarget (juce::Point<int> position)
{
    const auto gap = findGap (position.x);
    // Gaps 1 and 2 both touch frame 1, so dropping it there would change nothing and no bar is
    // shown.
    const auto isBesideItself = dragIndex && (gap == *dragIndex || gap == *dragIndex + 1);
    targetIndex = isBesideItself ? std::nullopt : std::optional (gap);

    setDragging (true);
    layOutMarkers();
    scrollNearEdges (position);
}

void DeviceChainDragHandler::clear()
{
    dragIndex = targetIndex = std::nullopt;
    setDragging (false);
    layOutMarkers();
}

void DeviceChainDragHandler::setDragging (bool isNowDragging)
{
    // The new state is stored before the callback runs, and the callback hears of real changes
    // only.
    if (std::exchange (dragging, isNowDragging) != isNowDragging)
        juce::NullCheckedInvocation::invoke (onDragStateChanged, dragging);
}

int DeviceChainDragHandler::findGap (int x) const
{
    const auto frames = getFrames();
    // Frames must run from left to right. With centres at 50, 150 and 250, x = 160 gives gap 2;
    // beyond the last centre the result is the number of frames.
    const auto firstToTheRight =
        std::ranges::find_if (frames, [x] (auto* frame) { return frame->getBounds().getCentreX() > x; });

    return static_cast<int> (firstToTheRight - frames.begin());
}

juce::Rectangle<int> DeviceChainDragHandler::getGapBounds (int gap) const
{
    const auto frames = getFrames();

    if (frames.isEmpty())
        return owner.getLocalBounds();

    const auto left = gap > 0 ? frames[gap - 1]->getRight() : frames.getFirst()->getX() - endBarWidth;
    const auto right = gap < frames.size() ? frames[gap]->getX() : left + endBarWidth;
    // withX keeps the width and withRight keeps the left edge, so this order sets both edges.
    // Height and y come from the first frame.
    return frames.getFirst()->getBounds().withX (left).withRight (right);
}

void DeviceChainDragHandler::layOutMarkers()
{
    overlay.setVisible (dragging && dragIndex);
    moveTargetBar.setVisible (targetIndex.has_value());

    if (dragIndex)
        overlay.setBounds (getFrames()[*dragIndex]->getBounds());

    if (targetIndex)
        moveTargetBar.setBounds (getGapBounds (*targetIndex));
}

void DeviceChainDragHandler::scrollNearEdges (juce::Point<int> position)
{
    constexpr auto repeatMs = 40, edgePixels = 50, longestStep = 10;

    if (auto* viewport = owner.findParentComponentOfClass<juce::Viewport>())
    {
        // Repeated drag events keep the row scrolling while the pointer rests.
        juce::Desktop::getInstance().beginDragAutoRepeat (repeatMs);

        const auto inView = viewport->getLocalPoint (&owner, position);
        viewport->autoScroll (inView.x, inView.y, edgePixels, longestStep);
    }
}
} // namespace kiv::common
