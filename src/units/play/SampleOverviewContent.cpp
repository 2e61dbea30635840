/*
 * Shows a source with its region and lets the mouse zoom, pan and select. The stored view drives
 * the display: gestures write to visibleRange, whose callback runs updateView, and that passes the
 * range on to the waveform, the time axis, the scroll bar and the overlays. The region is kept in
 * samples and exchanged with two parameters as fractions of the length. The stored offset counts
 * from the end of the sample, whereas view and the scroll bar count from its start, so several
 * lines convert between them.
 */
#include "units/play/SampleOverviewContent.h"

#include "core/text/Utf8.h"
#include "units/play/Drawing.h"
#include "units/play/Region.h"

namespace kiv::play
{
namespace
{
constexpr float shortestDraggedViewSeconds = 0.001f;
constexpr double preciseDragFactor = 0.05;
constexpr double viewsPerWheelUnit = 0.4;
constexpr int scrollBarHeight = 10;
} // namespace

// The source must not be null. Members are built in the order of their declaration in the class,
// not of this list: the zoom dragger relies on duration and visibleRange being there already.
SampleOverviewContent::SampleOverviewContent (Processor& owner, std::shared_ptr<Source> shownSource, Cursors& cursors)
    : processor (owner),
      source (std::move (shownSource)),
      numSamples (source->getNumSamples()),
      positionParameter (processor.document.getParameter<ModulatedParameter> (ids::regionPosition)),
      durationParameter (processor.document.getParameter<ModulatedParameter> (ids::regionDuration)),
      sampleRate (source->settings.sampleRate),
      duration (numSamples / sampleRate),
      visibleRange (processor.document, [this] { updateView(); }),
      timeGraduation (makeTimeAxis()),
      zoomDragger (*this, visibleRange.length, visibleRange.offset, { 0.0f, static_cast<float> (duration) },
                   shortestDraggedViewSeconds, true),
      waveform (*source->scopes, source->channelInfos,
                { .bandOpacity = 0.4f, .dotThreshold = 4.0f, .drawEdges = true }),
      playheads (*this, cursors),
      parameterListener (processor.document, makeCallbacks ({ ids::regionPosition, ids::regionDuration },
                                                            [this] { updateRegionFromParameters(); }))
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    setTooltip (utf8 ("Zoom & pan |[⌥-drag sets new region]|"));

    // Clicks fall through these two to this component, whose handlers act only on events of its
    // own.
    waveform.setInterceptsMouseClicks (false, false);
    timeGraduation.setInterceptsMouseClicks (false, false);
    timeGraduation.setBufferedToImage (true);

    // Later children lie over earlier ones, which puts the region selector above the playheads and
    // the scroll bar on top of all.
    for (auto* child :
         std::initializer_list<Component*> { &waveform, &timeGraduation, &envelopes, &playheads, &regionSelector })
        addAndMakeVisible (child);

    // The limits come before updateView sets the current range, because JUCE confines that range
    // to them.
    scrollBar.setRangeLimits (0.0, duration, juce::dontSendNotification);
    scrollBar.setAutoHide (false);
    scrollBar.addListener (this);
    // Moving onto the bar counts as leaving this component, which hides the bar. Hearing the bar's
    // own events lets mouseEnter show it again.
    scrollBar.addMouseListener (this, false);
    scrollBar.setVisible (false);
    addChildComponent (scrollBar);

    zoomDragger.onGestureStart = [this] { visibleRange.beginUndoStep(); };
    addMouseListener (&zoomDragger, false);

    // getWithin takes a length of zero for the whole sample, but the zoom dragger works on the
    // stored numbers and needs real ones.
    if (juce::exactlyEqual (static_cast<double> (visibleRange.length.getValue()), 0.0))
        visibleRange.mend (duration);

    updateView();
}

double SampleOverviewContent::getSamplesPerPixel() const
{
    // Two seconds at 48 kHz across 800 pixels make 120 samples per pixel. The width is 0 before
    // the first layout, hence the lower limit.
    return view.getLength() * sampleRate / std::max (getWidth(), 1);
}

double SampleOverviewContent::getDragSamplesPerPixel (const juce::MouseEvent& event) const
{
    return getSamplesPerPixel() * (event.mods.isShiftDown() ? preciseDragFactor : 1.0);
}

float SampleOverviewContent::positionToX (FixedPoint position) const
{
    // An empty view would give zero samples per pixel and a division by it.
    return view.isEmpty()
               ? 0.0f
               : static_cast<float> ((toSamples (position) - view.getStart() * sampleRate) / getSamplesPerPixel());
}

FixedPoint SampleOverviewContent::xToPosition (float x) const
{
    // The result may equal numSamples, one past the last sample, so that a region can reach the
    // very end.
    return toPosition (
        std::clamp (view.getStart() * sampleRate + getSamplesPerPixel() * x, 0.0, static_cast<double> (numSamples)));
}

juce::Range<float> SampleOverviewContent::getRegionInPixels() const
{
    return { positionToX (toPosition (region.getStart())), positionToX (toPosition (region.getEnd())) };
}

void SampleOverviewContent::setRegion (juce::Range<double> samples)
{
    // The fractions below divide by the length.
    if (numSamples == 0)
        return;

    region = samples;
    // The position is the middle of the region: samples 24000 to 72000 of 96000 give a position of
    // 0.5 and a length of 0.5.
    setRegionParameters ((region.getStart() + region.getLength() / 2.0) / numSamples, region.getLength() / numSamples);
    regionSelector.update();
}

void SampleOverviewContent::setRegionParameters (double position, double length)
{
    const auto set = [] (FloatParameter& parameter, double real)
    {
        // Compared in the normalised form that is sent, so a drag that leaves one of the two
        // unchanged does not notify the host of it.
        if (const auto value = parameter.convertTo0to1 (static_cast<float> (real));
            ! juce::exactlyEqual (value, parameter.getValue()))
            parameter.setValueNotifyingHost (value);
    };

    set (positionParameter, position);
    set (durationParameter, length);
}

void SampleOverviewContent::setRegionDragging (bool isDragging)
{
    regionDragging = isDragging;
    // When a drag ends, this replaces the exact region with what the parameters were able to hold.
    updateRegionFromParameters();
}

void SampleOverviewContent::updateRegionFromParameters()
{
    if (! regionDragging)
    {
        const auto fractions = getRegionFractions (positionParameter.getRealValue(), durationParameter.getRealValue());
        region = { fractions.getStart() * numSamples, fractions.getEnd() * numSamples };
    }

    regionSelector.update();
}

void SampleOverviewContent::updateView()
{
    view = visibleRange.getWithin (duration);

    waveform.setDuration (static_cast<float> (view.getLength()));
    // The waveform's offset counts from the end too: in a sample of 10 s, a view from 5 s to 9 s
    // has an offset of 1.
    waveform.setOffset (static_cast<float> (duration - view.getEnd()));
    timeGraduation.setRange ({ static_cast<float> (view.getStart()), static_cast<float> (view.getEnd()) });
    // A notification would reach scrollBarMoved, which would write the view back and begin an undo
    // step.
    scrollBar.setCurrentRange (view, juce::dontSendNotification);

    envelopes.redraw();
    playheads.update();
    regionSelector.update();
}

void SampleOverviewContent::resized()
{
    auto area = getLocalBounds();

    for (auto* layer : std::initializer_list<Component*> { &waveform, &timeGraduation, &playheads, &regionSelector })
        layer->setBounds (area);

    // The envelopes start below the region selector's bar, while the scroll bar overlaps the other
    // layers and so can come and go without a new layout.
    envelopes.setBounds (area.withTrimmedTop (RegionSelector::barHeight));
    scrollBar.setBounds (area.removeFromBottom (scrollBarHeight));
}

void SampleOverviewContent::scrollTo (double offsetSeconds)
{
    // Mended before the undo step begins, so that the correction does not become part of a new
    // one.
    visibleRange.mend (duration);
    visibleRange.beginUndoStep();
    // If rounding puts the upper limit just below 0, the result is still 0, whereas std::clamp is
    // undefined for limits in the wrong order.
    visibleRange.offset = std::max (0.0, std::min (offsetSeconds, duration - view.getLength()));
}

void SampleOverviewContent::scrollBarMoved (juce::ScrollBar*, double newRangeStart)
{
    scrollTo (duration - view.getLength() - newRangeStart);
}

void SampleOverviewContent::mouseEnter (const juce::MouseEvent& event)
{
    // The zoom dragger starts from the stored values, whereas the user starts from what is shown.
    visibleRange.mend (duration);
    // Keys that were pressed before the pointer came in cause no change event here, so the cursor
    // is set from their present state.
    modifierKeysChanged (event.mods);
    scrollBar.setVisible (true);
}

void SampleOverviewContent::mouseExit (const juce::MouseEvent&) { scrollBar.setVisible (false); }

void SampleOverviewContent::modifierKeysChanged (const juce::ModifierKeys& keys)
{
    using Pointer = juce::MouseCursor;
    setMouseCursor (! keys.isAltDown() ? Pointer::DraggingHandCursor
                                       : (keys.isShiftDown() ? Pointer::NoCursor : Pointer::CrosshairCursor));
}

void SampleOverviewContent::mouseDown (const juce::MouseEvent& event)
{
    // JUCE calls a component's own handler before its mouse listeners, so the values are mended by
    // the time the zoom dragger hears of the press.
    visibleRange.mend (duration);
    dragAnchor = { event.position.x, xToPosition (event.position.x), event.mods.isShiftDown() };
}

void SampleOverviewContent::mouseDrag (const juce::MouseEvent& event)
{
    if (event.eventComponent != this || ! event.mods.isAltDown())
        return;

    // Opened by the first movement with ALT held, so a mere click or a zoom starts no gesture.
    // mouseUp closes it.
    if (! regionGesture)
        regionGesture.emplace (processor.document, "change play region");

    // Pressing or releasing SHIFT moves only the pixel from which the distance counts; the
    // region's fixed edge stays. With SHIFT pressed at pixel 200, a pointer at 300 reaches pixel
    // 205.
    if (const auto precise = event.mods.isShiftDown(); precise != dragAnchor.precise)
        dragAnchor = { event.position.x, dragAnchor.position, precise };

    const auto factor = static_cast<float> (dragAnchor.precise ? preciseDragFactor : 1.0);
    const auto reached = xToPosition (dragAnchor.x + factor * (event.position.x - dragAnchor.x));
    // Sorts the two ends, so dragging to the left works as well.
    setRegion (juce::Range<double>::between (toSamples (dragAnchor.position), toSamples (reached)));
}

void SampleOverviewContent::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (event.eventComponent != this)
        return;

    visibleRange.beginUndoStep();
    visibleRange.length = duration;
    visibleRange.offset = 0.0;
}

void SampleOverviewContent::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (event.eventComponent != this)
        return;

    // The base class passes the event on to the parent, which can then scroll.
    if (! event.mods.isAltDown())
        return Component::mouseWheelMove (event, wheel);

    // Read from the stored values and not from view, so each wheel event builds on the last offset
    // even if updateView has not run since. With 4 s shown, a deltaX of 0.5 adds 0.8 s to the
    // offset.
    const auto shown = visibleRange.getWithin (duration);
    scrollTo (duration - shown.getEnd() + wheel.deltaX * shown.getLength() * viewsPerWheelUnit);
}
} // namespace kiv::play
