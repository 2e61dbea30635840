/*
 * Resizes a window in the program itself, by applying the pointer's whole offset since the press
 * to the bounds that the window had then.
 */
#include "app/WindowBorder.h"

namespace app
{
WindowBorder::WindowBorder (juce::ResizableWindow& resizedWindow)
    : ResizableBorderComponent (&resizedWindow, nullptr), window (resizedWindow)
{
}

void WindowBorder::mouseDown (const juce::MouseEvent& event)
{
    // Brings the zone up to date, as a press need not follow a movement.
    mouseMove (event);
    originalBounds = window.getBounds();
}

void WindowBorder::mouseDrag (const juce::MouseEvent& event)
{
    const auto zone = getCurrentZone();
    // Applying the offset to the current bounds would count earlier movement again.
    const auto wanted = zone.resizeRectangleBy (originalBounds, event.getOffsetFromDragStart());

    window.getConstrainer()->setBoundsForComponent (&window, wanted, zone.isDraggingTopEdge(),
                                                    zone.isDraggingLeftEdge(), zone.isDraggingBottomEdge(),
                                                    zone.isDraggingRightEdge());
}
} // namespace app
