/*
 * Turns drags and pinches over a display into a start and a length, written to two shared values.
 * A drag is worked out from the state stored on the press, so its steps do not add up rounding
 * errors, while a pinch scales the present values step by step. Both write through
 * setVisibleRange, which keeps the result inside the bounds.
 */
#include "widgets/displays/ZoomAndPanDragger.h"

namespace kiv
{
ZoomAndPanDragger::ZoomAndPanDragger (juce::Component& display, const juce::Value& lengthValue,
                                      const juce::Value& startValue, juce::Range<float> limits, float shortestLength,
                                      bool inverted)
    : target (display),
      length (lengthValue),
      start (startValue),
      bounds (limits),
      minimumLength (shortestLength),
      direction (inverted ? -1.0f : 1.0f)
{
}

void ZoomAndPanDragger::setVisibleRange (float newStart, float newLength)
{
    // A NaN would pass through the clamping below and reach the shared values.
    if (! std::isfinite (newStart) || ! std::isfinite (newLength))
        return;

    const auto fittedLength = std::clamp (newLength, 0.0f, bounds.getLength());
    // The length is fitted first because the start depends on it: in bounds of 0 to 10, a start of
    // 8 with a length of 5 becomes 5.
    start = std::max (bounds.getStart(), std::min (newStart, bounds.getEnd() - fittedLength));
    length = fittedLength;
}

void ZoomAndPanDragger::mouseDown (const juce::MouseEvent& event)
{
    drag.reset();

    // With no drag stored, mouseDrag does nothing, which also keeps it from dividing by a width of
    // zero.
    if (event.mods.isAltDown() || target.getWidth() < 2)
        return;

    event.source.enableUnboundedMouseMovement (true);
    drag = Drag { length.getValue(), start.getValue(), getAnchor (event) };
}

void ZoomAndPanDragger::mouseDrag (const juce::MouseEvent& event)
{
    if (! drag || event.mods.isAltDown())
        return;

    // True once per drag, at its first movement, so a plain click announces no gesture.
    if (! std::exchange (drag->hasMoved, true))
    {
        pinch.finish();
        announceGesture();
    }

    const auto moved = (event.position - event.mouseDownPosition) / static_cast<float> (target.getWidth());
    // The factor is squared but keeps its sign. Half a width downwards gives 0.25 of the length,
    // half a width upwards 2.25. Past a full width downwards the product turns negative and ends
    // at the minimum, where a plain square would grow again.
    const auto factor = 1.0f - moved.y;
    const auto newLength =
        std::max (minimumLength, std::min (drag->startLength * factor * std::abs (factor), bounds.getLength()));

    const auto pan = moved.x * newLength * direction;
    // Keeps the value under the pointer in place while zooming: from start 0 and length 8 with
    // anchor 0.25, a length of 4 gives start 1, and the anchor still marks 2.
    setVisibleRange (drag->startStart - pan - (newLength - drag->startLength) * drag->anchor, newLength);
}

void ZoomAndPanDragger::mouseUp (const juce::MouseEvent&) { drag.reset(); }

void ZoomAndPanDragger::mouseMagnify (const juce::MouseEvent& event, float scale)
{
    // Written as a negation so that a NaN scale is turned away as well.
    if (target.getWidth() < 2 || ! (scale > 0.0f))
        return;

    pinch.step (scale);

    const float oldLength = length.getValue();
    const float oldStart = start.getValue();
    const auto newLength = std::min (bounds.getLength(), oldLength / scale);
    setVisibleRange (oldStart - (newLength - oldLength) * getAnchor (event), newLength);
}

float ZoomAndPanDragger::getAnchor (const juce::MouseEvent& event) const
{
    // The share of the range below the pointer: a quarter of the way from the left is 0.25, or
    // 0.75 on an inverted axis.
    const auto fraction = event.position.x / static_cast<float> (target.getWidth());
    return direction < 0.0f ? 1.0f - fraction : fraction;
}

void ZoomAndPanDragger::announceGesture() const
{
    if (onGestureStart)
        onGestureStart();
}
} // namespace kiv
