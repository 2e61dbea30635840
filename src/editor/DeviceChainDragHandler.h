#pragma once

#include "patch/GraphDocument.h"
#include "widgets/layout/RoundedOverlay.h"

namespace kiv::common
{
/** Reorders a row of module frames as one of them is dragged, and shows where dragged files would go.

    The owner adds it as a mouse listener of each frame's grip. It moves no component itself: it moves the module, and
    the owner follows its graph. Message thread only.
*/
struct DeviceChainDragHandler final : juce::MouseListener, private juce::KeyListener, Nocopy
{
    struct Style
    {
        int overlayCornerSize;
        bool overlayIsSquareAtBottomRight;

        /** The room for the bar before the first frame and after the last. */
        int endBarWidth;
    };

    /** A line down the middle of the gap where the drop would go. */
    struct MoveTargetBar : juce::Component
    {
        void paint (juce::Graphics&) override;
    };

    /** The frames are the owner's children, in the order of the modules. */
    template <typename Frame>
    DeviceChainDragHandler (GraphDocument::Modules& list, juce::Component& row, const juce::OwnedArray<Frame>& frames,
                            Style rowStyle)
        : DeviceChainDragHandler (list, row, [&frames] { return Frames (frames.begin(), frames.size()); }, rowStyle)
    {
    }

    ~DeviceChainDragHandler() override;

    /** Shows the gap nearest to a point of the owner, and scrolls when the point is near an edge of the view. */
    void updateTarget (juce::Point<int> position);

    /** The gap that is shown, counted from 0 before the first frame. */
    std::optional<int> getTargetIndex() const noexcept { return targetIndex; }

    /** Ends the drag without a move. The owner calls it whenever its frames change. */
    void clear();

    /** The owner calls it after placing its frames. */
    void layOutMarkers();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    std::function<void (bool dragging)> onDragStateChanged;

private:
    using Frames = juce::Array<juce::Component*>;

    DeviceChainDragHandler (GraphDocument::Modules&, juce::Component& row, std::function<Frames()>, Style);

    bool keyPressed (const juce::KeyPress&, juce::Component*) override;

    void setDragging (bool isNowDragging);
    int findGap (int x) const;
    juce::Rectangle<int> getGapBounds (int gap) const;
    void scrollNearEdges (juce::Point<int> position);

    GraphDocument::Modules& modules;
    juce::Component& owner;
    const std::function<Frames()> getFrames;
    const int endBarWidth;
    RoundedOverlay overlay;
    MoveTargetBar moveTargetBar;

    bool dragging = false;

    /** Nothing while files are dragged. */
    std::optional<int> dragIndex;
    std::optional<int> targetIndex;
};
} // namespace kiv::common
