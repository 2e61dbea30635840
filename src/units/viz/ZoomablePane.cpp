/*
 * Keeps one horizontal axis in two document parameters, a start and a length, and lets several
 * gestures edit them. The dragger handles gestures on the surfaces, the scroll bar reports to
 * scrollBarMoved(), and the watcher hears the mouse across the pane to open undo steps and to show
 * or hide the bar. Changes flow from gesture to parameter; showVisibleRange() carries them back to
 * the bar without a notification, so the two do not chase each other. An inverted axis is mirrored
 * to negative numbers for the bar, so that its left end is still the lowest value.
 */
#include "units/viz/ZoomablePane.h"

#include "widgets/layout/ResponsiveDesign.h"

namespace kiv::viz
{
namespace
{
constexpr int lowestHeightWithControls = 251;
constexpr int margin = 10;
constexpr int numbersRowHeight = 14;

// Skips values that are already set, so that a gesture at rest or at its limit does not notify the
// host.
void setIfDifferent (FloatParameter& parameter, float normalised)
{
    if (! juce::exactlyEqual (parameter.getValue(), normalised))
        parameter.setValueNotifyingHost (normalised);
}

// The stored range 2 to 5 becomes -5 to -2. Applying it twice gives the first range back.
juce::Range<float> mirrored (juce::Range<float> range) { return { -range.getEnd(), -range.getStart() }; }

juce::Range<double> toDouble (juce::Range<float> range) { return { range.getStart(), range.getEnd() }; }
} // namespace

// The dragger is declared before axis and so constructed earlier, which is why it is built from
// the argument and not from the member.
ZoomablePane::ZoomablePane (Document& unitDocument, const juce::String& name, const Axis& horizontalAxis)
    : Opaque (name),
      document (unitDocument),
      dragger (*this, document.getPropertyAsValue (horizontalAxis.lengthId),
               document.getPropertyAsValue (horizontalAxis.startId),
               document.getParameter (horizontalAxis.startId).getNormalisableRange().getRange(),
               horizontalAxis.minimumLength, horizontalAxis.inverted),
      axis (horizontalAxis)
{
    // Or a click on the picture would hand the keys to the first control.
    setWantsKeyboardFocus (true);

    dragger.onGestureStart = [this] { beginStep ("zoom"); };

    // Auto-hiding is off because the watcher decides when the bar is visible: while the mouse is
    // in the pane.
    scrollBar.setAutoHide (false);
    scrollBar.setVisible (false);
    scrollBar.setAlwaysOnTop (true);
    scrollBar.setRangeLimits (toDouble (axis.inverted ? mirrored (dragger.getBounds()) : dragger.getBounds()),
                              juce::dontSendNotification);
    scrollBar.addListener (this);
    addChildComponent (scrollBar);
    // The flag makes the watcher hear events of nested children too, such as presses on the scroll
    // bar.
    addMouseListener (&watcher, true);
}

// The watcher is a member and dies before the Component base, which would otherwise keep a pointer
// to it.
ZoomablePane::~ZoomablePane() { removeMouseListener (&watcher); }

// The surface stays hidden until it is made visible elsewhere. The dragger hears the surface alone
// and not its children; the list tells double clicks on a surface from those on a control.
void ZoomablePane::addSurface (juce::Component& surface)
{
    surfaces.add (&surface);
    surface.setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    surface.addMouseListener (&dragger, false);
    addChildComponent (surface);
}

void ZoomablePane::addControl (juce::Component& control)
{
    // The picture behind it is repainted many times a second.
    control.setBufferedToImage (true);
    addAndMakeVisible (control);
}

juce::Range<float> ZoomablePane::showVisibleRange()
{
    const auto stored = juce::Range<float>::withStartAndLength (getValue (axis.startId), getValue (axis.lengthId));
    const auto range = axis.inverted ? mirrored (stored) : stored;

    constexpr auto stepsPerPage = 10.0;
    scrollBar.setCurrentRange (toDouble (range), juce::dontSendNotification);
    scrollBar.setSingleStepSize (range.getLength() / stepsPerPage);
    return range;
}

// A pane of 400 by 300 with enough room gives an area of 380 by 280, and the bar takes its lowest
// 10 pixels, which the returned area still includes. Without room the area is empty and the bar
// gets no width.
juce::Rectangle<int> ZoomablePane::layOutFrame()
{
    const auto hasRoom = ResponsiveDesign::getContainerHeight (*this) >= lowestHeightWithControls;
    const auto inner = getLocalBounds().reduced (margin);
    const auto area = hasRoom && ! inner.isEmpty() ? inner : juce::Rectangle<int>();

    scrollBar.setBounds (area.withTop (area.getBottom() - margin));
    return area;
}

// The bounds are used as they are, so the controls must be direct children of the pane.
juce::RectangleList<int> ZoomablePane::getOccupiedAreas (std::initializer_list<const Component*> controls) const
{
    juce::RectangleList<int> areas (getLocalBounds().removeFromBottom (numbersRowHeight));

    for (const auto* control : controls)
        areas.add (control->getBounds());

    return areas;
}

void ZoomablePane::nudge (const juce::Identifier& id, float amount)
{
    auto& parameter = document.getParameter (id);
    setIfDifferent (parameter, std::clamp (parameter.getValue() + amount, 0.0f, 1.0f));
}

GraduationComponent::Settings ZoomablePane::makeGrid (std::vector<int> steps,
                                                      std::function<juce::String (float)> toText)
{
    return { .steps = std::move (steps),
             .tickLengthFactor = 1.0f,
             .tickThickness = 0.25f,
             .text = { .show = true, .maximumRank = 2, .marginX = 10.0f, .toText = std::move (toText) } };
}

void ZoomablePane::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! event.mods.isAltDown())
    {
        Component::mouseWheelMove (event, wheel);
        return;
    }

    // Comes before wheelTurned(), so that the undo step is open when the parameters change.
    wheelGesture.step (wheel.deltaY);
    wheelTurned (wheel);
}

void ZoomablePane::scrollBarMoved (juce::ScrollBar*, double newStart)
{
    const auto leftEdge = static_cast<float> (newStart);

    // A press on the bar has already opened its step in the watcher; any other movement counts as
    // a wheel gesture.
    if (! scrollBarWasPressed)
        wheelGesture.step (leftEdge);

    auto& start = document.getParameter (axis.startId);
    // Undoes the mirroring: with a length of 3, a left edge of -5 gives a start of 5 - 3 = 2. The
    // lower bound keeps the start from going below zero.
    setIfDifferent (
        start, start.convertTo0to1 (axis.inverted ? std::max (0.0f, -leftEdge - getValue (axis.lengthId)) : leftEdge));
}

void ZoomablePane::beginStep (const juce::String& action)
{
    document.getUndoManager().beginNewTransaction (action + " " + getName());
}

void ZoomablePane::Watcher::mouseDown (const juce::MouseEvent& event)
{
    // Ends a wheel gesture still in progress, so that a later turn of the wheel does not join the
    // step before this press.
    pane.wheelGesture.finish();
    pane.scrollBarWasPressed = event.eventComponent == &pane.scrollBar;

    if (pane.scrollBarWasPressed)
        pane.beginStep ("scroll");
}

void ZoomablePane::Watcher::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! pane.surfaces.contains (event.eventComponent))
        return;

    pane.beginStep ("reset zoom of");

    // Both parameters return to their defaults within the one step opened above.
    for (const auto& id : { pane.axis.lengthId, pane.axis.startId })
    {
        auto& parameter = pane.document.getParameter (id);
        setIfDifferent (parameter, parameter.getDefaultValue());
    }
}

void ZoomablePane::Watcher::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&)
{
    // Otherwise the flag of an earlier press would remain, and scrolling by wheel would open no
    // step of its own.
    pane.scrollBarWasPressed = false;
}
} // namespace kiv::viz
