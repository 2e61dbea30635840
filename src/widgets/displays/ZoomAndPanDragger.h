#pragma once

#include "core/parameters/AutoGesture.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Zooms a display's visible range on a vertical drag or a pinch, and pans it on a horizontal drag, unless ALT is held.
    The owner adds it as a mouse listener. Message thread only.
*/
struct ZoomAndPanDragger : juce::MouseListener
{
    /** The target's width scales the gestures. On an inverted axis the values grow to the left. */
    ZoomAndPanDragger (juce::Component& target, const juce::Value& length, const juce::Value& start,
                       juce::Range<float> bounds, float minimumLength, bool inverted);

    /** Writes the range, moved and cut to fit the bounds. */
    void setVisibleRange (float newStart, float newLength);

    juce::Range<float> getBounds() const noexcept { return bounds; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMagnify (const juce::MouseEvent&, float scale) override;

    /** Called before the first write of each drag or pinch: the place to begin an undo step. */
    std::function<void()> onGestureStart;

private:
    struct Drag
    {
        float startLength, startStart, anchor;
        bool hasMoved = false;
    };

    float getAnchor (const juce::MouseEvent&) const;
    void announceGesture() const;

    juce::Component& target;
    juce::Value length, start;
    const juce::Range<float> bounds;
    const float minimumLength;
    const float direction;

    std::optional<Drag> drag;
    AutoGesture pinch { [this] { announceGesture(); }, [] {}, [] (float) {} };
};
} // namespace kiv
