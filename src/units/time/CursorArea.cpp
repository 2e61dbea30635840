/*
 * Shows the delay taps in a field whose vertical axis is either gain or cutoff, and keeps the axes
 * and feedback displays in step with the document. Parameter changes arrive through the listener,
 * whose handlers share fieldAxes: each stores its new range there, passes it to the matching axis
 * and notifies the feedback visualizers last, so that they find the range already changed.
 */
#include "units/time/CursorArea.h"

#include "core/MakeArray.h"
#include "units/time/DelayAxis.h"
#include "widgets/Icons.h"
#include "widgets/voices/Axes.h"

namespace kiv::time
{
namespace
{
constexpr int selectorWidth = 73;

// Each slider is as long as the room that the other controls leave along its edge, up to a limit.
constexpr int longestScaleSlider = 220, roomBesideScaleSlider = 150;
constexpr int longestTranspositionSlider = 200, roomBesideTranspositionSlider = 65;

VoiceArea::Settings makeSettings (Document& document)
{
    // The waveform above the field carries the times.
    auto delayAxis = axes::horizontal ({ 2, 5, 10 }, 30.0f, axes::secondsToText);
    delayAxis.text.show = false;

    auto gainAxis = axes::gain (80.0f);
    gainAxis.text.atTickStart = true;

    auto cutoffAxis = axes::vertical ({ 2, 12 }, 40.0f, axes::noteToFrequencyText);
    cutoffAxis.stepOffset = axes::referenceNote;
    cutoffAxis.text.atTickStart = true;
    cutoffAxis.text.maximumRank = 2;

    // Both fields take the same taps and delays; gain and cutoff trade places between them, the
    // one on the vertical axis coming first.
    return { .cursors = makeVoiceCursors (document, "Tap", ids::delay, ids::gain, ids::cutoff, ids::active),
             .xAxis = delayAxis,
             .yAxis = gainAxis,
             .xIndicator = VoiceArea::XIndicator::none,
             .secondField = VoiceArea::SecondField { .cursors = makeVoiceCursors (document, "Tap", ids::delay,
                                                                                  ids::cutoff, ids::gain, ids::active),
                                                     .yAxis = cutoffAxis,
                                                     .selector = { ids::yAxis, "Gain", "Cutoff" } },
             .spread = ids::spread };
}
} // namespace

CursorArea::CursorArea (Processor& processor, const ChannelInfos& channelInfos)
    : VoiceArea (processor.document, channelInfos, makeSettings (processor.document)),
      filterVisualizer (processor),
      feedbackVisualizers (
          makeArray<numTaps> ([&] (size_t tap) { return FeedbackVisualizer (processor, tap, fieldAxes); })),
      clearButton ("Clear audio buffer", Button::Settings::framed(), icons::clearBuffer()),
      parameterListener (document,
                         { { ids::delayScale, [this] (float) { showDelaySpan(); } },
                           { ids::transportSpeed, [this] (float) { showDelaySpan(); } },
                           { ids::globalGain, [this] (float decibels) { showGlobalGain (decibels); } },
                           { ids::transposition, [this] (float semitones) { showTransposition (semitones); } } })
{
    addDisplay (filterVisualizer);

    for (auto& visualizer : feedbackVisualizers)
        addDisplay (visualizer, visualizer.isVisible());

    addControl (delayScaleSlider);
    addControl (transpositionSlider);
    addControl (clearButton);

    // The processor is captured by reference, so it must outlive the button's last click.
    clearButton.onClick = [&processor] { processor.clear(); };
    refresh();
}

void CursorArea::layOutControls()
{
    const auto area = getValueArea().reduced (controlMargin, 0);
    const auto row = area.withHeight (controlSize);
    // The column shares the row's right edge, so the two intersect in the top right corner, which
    // the clear button takes.
    const auto column = area.withLeft (area.getRight() - controlSize);

    yAxisSelector->setBounds (row.withWidth (selectorWidth));
    clearButton.setBounds (row.getIntersection (column));

    // A row 300 wide gives the slider 150, one of 370 or more the full 220, and one below 150
    // gives 0 rather than a negative width.
    delayScaleSlider.setBounds (row.withSizeKeepingCentre (
        std::clamp (row.getWidth() - roomBesideScaleSlider, 0, longestScaleSlider), controlSize));
    transpositionSlider.setBounds (column.withSizeKeepingCentre (
        controlSize, std::clamp (column.getHeight() - roomBesideTranspositionSlider, 0, longestTranspositionSlider)));
}

void CursorArea::shownFieldChanged()
{
    using Mode = FeedbackVisualizer::YAxisMode;

    // The mode is set before the visualizers are told, and the listeners hear of the new field
    // last.
    fieldAxes.yAxisMode = showsSecondField() ? Mode::cutoff : Mode::gain;
    updateFeedbackVisualizers();
    listeners.call (&Listener::activeCursorsChanged, getShownField());
}

void CursorArea::voiceColourChanged (size_t tap, juce::Colour colour)
{
    filterVisualizer.setTapColour (tap, colour);
    feedbackVisualizers[tap].setTapColour (colour);
}

void CursorArea::showDelaySpan()
{
    // The span is computed afresh from the document, not from the value passed to the listener, so
    // delay scale and transport speed can share this method.
    fieldAxes.delayRange.end = getRealTimeSpan (document);
    getXAxis().setNormalisableRange (fieldAxes.delayRange);
    getXAxis().setVisible (fieldAxes.delayRange.end > 0.0f);
    updateFeedbackVisualizers();
}

void CursorArea::showGlobalGain (float decibels)
{
    // The shift starts from the first tap's unshifted parameter range each time, so shifts don't
    // add up: 6 dB followed by 3 dB leaves the range shifted by 3, not 9.
    fieldAxes.gainRange = axes::shifted (document.getParameter (ids::gain[0]).getNormalisableRange(), decibels);
    axes::showGainRange (getYAxis(), fieldAxes.gainRange);
    updateFeedbackVisualizers();
}

void CursorArea::showTransposition (float semitones)
{
    // Cutoffs are notes, so 12 semitones move the range by an octave. The second axis is updated
    // even while the gain field is shown, and so is right when the fields are switched.
    fieldAxes.cutoffRange = axes::shifted (document.getParameter (ids::cutoff[0]).getNormalisableRange(), semitones);
    getSecondYAxis().setNormalisableRange (fieldAxes.cutoffRange);
    updateFeedbackVisualizers();
}

void CursorArea::updateFeedbackVisualizers()
{
    for (auto& visualizer : feedbackVisualizers)
        visualizer.notifierChanged();
}
} // namespace kiv::time
