/*
 * Builds the oscilloscope view, lays it out and keeps it in step with the document. Changes of the
 * ranges or of the trigger's source reach showRanges and showTriggerSource through the two
 * parameter listeners, so the wheel only nudges parameters and leaves the drawing to them. Channel
 * toggles arrive through channelEnabledChanged instead. The drawn layers share the full bounds,
 * while the controls share out the area that layOutFrame leaves.
 */
#include "units/viz/OscilloscopeComponent.h"

#include "core/text/Formatting.h"
#include "units/viz/FitInto.h"

namespace kiv::viz
{
namespace
{
constexpr float shortestDraggedSeconds = 0.0003f;
constexpr int sumChannel = 0;

GraduationComponent::Settings makeTimeAxis()
{
    return ZoomablePane::makeGrid ({ 2, 5, 10, 100 },
                                   [] (float seconds) { return formatTimeWithUnits (seconds, 0.0001f); });
}

GraduationComponent::Settings makeAmplitudeAxis()
{
    auto settings = ZoomablePane::makeGrid ({ 2, 5, 10, 100 }, [] (float value) { return juce::String (value); });
    settings.horizontal = false;
    settings.reversed = true;
    settings.text.maximumRank = 3;
    return settings;
}
} // namespace

OscilloscopeComponent::OscilloscopeComponent (ScopesProcessor& scopes, ScopeTriggerProcessor& trigger,
                                              Document& unitDocument, const ChannelInfos& infos)
    : ZoomablePane (unitDocument, "oscilloscope",
                    { ids::scopeHRange, ids::scopeHOffset, shortestDraggedSeconds, true }),
      waveform (scopes, infos, { .dotThreshold = 2.0f, .drawEdges = true }),
      autocorrelation (trigger),
      graduations (makeTimeAxis(), makeAmplitudeAxis()),
      triggerChannelSelector (document.getPropertyAsValue (ids::scopeTriggerChannel), scopes.getNumChannels(), infos,
                              &document.getUndoManager()),
      channelSelector (document.getPropertyAsValue (ids::scopeEnabled), scopes.getNumChannels(), infos,
                       &document.getUndoManager()),
      rangeListener (document, makeCallbacks ({ ids::scopeVRange, ids::scopeHRange, ids::scopeHOffset },
                                              [this] { showRanges(); })),
      sourceListener (document, makeCallbacks ({ ids::triggerSource }, [this] { showTriggerSource(); }))
{
    // Reads the whole style and writes it back, so only the band of the sum changes: it vanishes
    // and leaves the line.
    auto sumStyle = waveform.getStyle (sumChannel);
    sumStyle.bandOpacity = 0.0f;
    waveform.setStyle (sumChannel, sumStyle);
    channelSelector.addListener (this);

    // Later children lie in front, so the grid is at the back and the waveform covers the
    // autocorrelation. None of them takes the mouse, which would otherwise not reach what lies
    // behind.
    for (auto* layer : std::initializer_list<Component*> { &graduations, &autocorrelation, &waveform })
    {
        layer->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (layer);
    }

    addSurface (hud);
    hud.setVisible (true);
    // Stays hidden until showTriggerSource finds the rising edge selected.
    addChildComponent (thresholdCursor);

    for (auto* control : std::initializer_list<Component*> { &channelSelector, &rangeSlider, &sourceBox,
                                                             &frequencySlider, &triggerChannelSelector })
        addControl (*control);

    // Comes after the controls are added, so that its choice of visible ones has the last word.
    showTriggerSource();
}

void OscilloscopeComponent::resized()
{
    for (auto* layer :
         std::initializer_list<Component*> { &graduations, &autocorrelation, &waveform, &hud, &thresholdCursor })
        layer->setBounds (getLocalBounds());

    const auto area = layOutFrame();
    rangeSlider.setBounds (fitInto (area.withTrimmedTop (channelButtonSize), 20, 120, juce::Justification::topLeft));

    const auto box = fitInto (area, 125, 25, juce::Justification::topRight);
    sourceBox.setBounds (box);

    // The slider and the channel selector can share this place because showTriggerSource shows
    // exactly one of them at a time.
    const auto belowBox = box.withY (box.getBottom() + controlGap).withHeight (channelButtonSize);
    frequencySlider.setBounds (belowBox);
    triggerChannelSelector.setBounds (belowBox);

    // removeFromLeft takes no more than there is, so with many channels the selector ends before
    // the box instead of running under it.
    auto topRow = area.withRight (box.getX() - controlGap).withHeight (channelButtonSize);
    channelSelector.setBounds (topRow.removeFromLeft (channelSelector.getNumChannels() * channelButtonSize));

    // The frequency slider's bounds are also those of the trigger's channel selector, so it stands
    // for both.
    graduations.yAxis.setCoveredAreas (getOccupiedAreas ({ &sourceBox, &frequencySlider }));
}

void OscilloscopeComponent::wheelTurned (const juce::MouseWheelDetails& wheel)
{
    constexpr auto zoomSpeed = 0.25f, panSpeed = 0.01f;

    // A reversed wheel flips the sign of deltaY; undoing that keeps the zoom tied to the same
    // movement of the hand. The pan grows with the time range: with a range of 0.5 s, a deltaX of
    // 1 nudges the offset by 0.005.
    nudge (ids::scopeVRange, (wheel.isReversed ? -zoomSpeed : zoomSpeed) * wheel.deltaY);
    nudge (ids::scopeHOffset, wheel.deltaX * getValue (ids::scopeHRange) * panSpeed);
}

void OscilloscopeComponent::channelEnabledChanged (MultipleChannelSelectorComponent&, int channel, bool enabled)
{
    waveform.setChannelVisible (channel, enabled);
    hud.refreshLayout();
}

void OscilloscopeComponent::showRanges()
{
    // The parameter acts as a gain: 4 gives a peak of 0.25, so the axis runs from -0.25 to 0.25.
    // It has to stay above 0.
    const auto peak = 1.0f / getValue (ids::scopeVRange);
    const auto duration = getValue (ids::scopeHRange);

    graduations.xAxis.setRange (showVisibleRange());
    graduations.yAxis.setRange ({ -peak, peak });
    autocorrelation.setScale (duration, peak);

    waveform.setVerticalRange (peak);
    waveform.setDuration (duration);
    waveform.setOffset (getValue (ids::scopeHOffset));
}

void OscilloscopeComponent::showTriggerSource()
{
    // The choice is stored as a float, and its index must follow the order of TriggerSource.
    const auto source = static_cast<TriggerSource> (juce::roundToInt (getValue (ids::triggerSource)));

    autocorrelation.entriesEnabled = source == TriggerSource::autocorrelation;
    autocorrelation.setVisible (source == TriggerSource::autocorrelation);
    frequencySlider.setVisible (source == TriggerSource::frequency);
    // Both other sources listen to a channel; a fixed frequency ignores the signal.
    triggerChannelSelector.setVisible (source != TriggerSource::frequency);
    thresholdCursor.setVisible (source == TriggerSource::risingEdge);
    // Last, since the read-out's entries depend on the flag set above.
    hud.refreshLayout();
}
} // namespace kiv::viz
