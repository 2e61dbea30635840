/*
 * Keeps the scroll bars hidden until a mouse event shows them and starts the timer that hides them
 * again.
 */
#include "widgets/layout/Viewport.h"

Viewport::Viewport (const juce::String& name) : juce::Viewport (name)
{
    setScrollBarsShown (false, false);
    setInterceptsMouseClicks (true, true);
}

void Viewport::scrollToMakeVisible (const juce::Component& child)
{
    const auto view = getViewArea();
    const auto bounds = child.getBounds();

    if (getViewedComponent() == nullptr || view.contains (bounds))
        return;

    // A child past the right edge is brought flush with it: one ending at 340 in a view 300 wide
    // puts the view at 40.
    if (bounds.getRight() > view.getRight())
        setViewPosition (bounds.getRight() - view.getWidth(), view.getY());
    else
        setViewPosition (bounds.getPosition());
}

void Viewport::mouseEnter (const juce::MouseEvent&) { showScrollBarsBriefly(); }

void Viewport::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // First, since JUCE scrolls only along a bar that is showing.
    showScrollBarsBriefly();

    if (event.eventComponent == this)
        useMouseWheelMoveIfNeeded (event, wheel);

    // The parent gets the event whether or not this viewport scrolled.
    if (auto* parent = getParentComponent())
        parent->mouseWheelMove (event.getEventRelativeTo (parent), wheel);
}

void Viewport::showScrollBarsBriefly()
{
    constexpr auto visibleMilliseconds = 1000;
    setScrollBarsShown (true, true);
    // Starting a running timer begins its interval again, so the second counts from the latest
    // event.
    startTimer (visibleMilliseconds);
}

void Viewport::timerCallback()
{
    setScrollBarsShown (false, false);
    stopTimer();
}
