/*
 * Joins the shifters' cursors, waveforms and echo displays in one field and keeps them aligned.
 * Cursor moves, visibility changes and a new value area all lead to layoutScopes(), which places
 * each waveform behind its cursor and has the shared layer redraw. Rate and delay ratio arrive
 * through the parameter listener and only relabel the axes, plus the waveforms' duration. The
 * shifter index ties everything together: cursor, waveform, echo display and parameter identifiers
 * with the same index belong to one shifter.
 */
#include "units/pitch/CursorArea.h"

#include "core/MakeArray.h"
#include "core/text/Formatting.h"
#include "widgets/Icons.h"
#include "widgets/voices/Axes.h"
#include "widgets/voices/Quantize.h"

namespace kiv::pitch
{
namespace
{
/** Keeps a shifter without delay clear of the intervals' labels. */
constexpr int leftMargin = 70;

constexpr float hairlineThickness = 0.125f;
constexpr float waveformShareOfHeight = 0.7f;
constexpr int buttonGap = 5;

juce::String intervalToText (float semitones)
{
    // The sign is chosen here and the number formatted from its magnitude, so that 0 gets neither
    // plus nor minus.
    const auto* sign = semitones < 0.0f ? "-" : semitones > 0.0f ? "+" : "";
    return sign + formatWithFewestDecimals (std::abs (semitones), 1, 0.0f) + " st";
}

std::unique_ptr<Cursor> makeCursor (Processor& processor, size_t index)
{
    auto& shifter = processor.shifters[index];

    // The freeze button's description points into the shifter itself, so the processor has to
    // outlive the cursor.
    return std::make_unique<Cursor> (Cursor::Settings { .margins = { 0, leftMargin, 0, 0 } }, processor.document,
                                     ids::delay[index], ids::pitch[index], ids::gain[index], ids::active[index],
                                     SatelliteButton::Description { .document = &processor.document,
                                                                    .parameterId = ids::freeze[index],
                                                                    .state = &shifter.frozen,
                                                                    .notifier = &shifter.frozenNotifier,
                                                                    .makeOffImage = icons::resumeCircled,
                                                                    .makeOnImage = icons::freezeCircled });
}

VoiceArea::Settings makeSettings (Processor& processor)
{
    auto pitchAxis = axes::vertical ({ 2, 6, 12 }, 50.0f, intervalToText);
    pitchAxis.text.atTickStart = true;

    return { .cursors =
                 makeCursors (numShifters, "Shifter", [&] (size_t index) { return makeCursor (processor, index); }),
             .xAxis = axes::horizontal ({ 1, 5, 10, 100 }, 60.0f, axes::secondsToText),
             .yAxis = pitchAxis,
             .xIndicator = VoiceArea::XIndicator::axisText,
             .spread = ids::spread,
             .satellitePlacement = { .side = Side::bottom } };
}
} // namespace

CursorArea::CursorArea (Processor& processor, const ChannelInfos& channelInfos)
    : VoiceArea (processor.document, channelInfos, makeSettings (processor)),
      waveforms (makeArray<numShifters> ([&] (size_t index)
                                         { return ShifterWaveform (processor.shifters[index], channelInfos); })),
      feedbackVisualizers (
          makeArray<numShifters> ([&] (size_t index) { return FeedbackVisualizer (processor, index, leftMargin); })),
      quantizeButton ("Quantize all pitches to the closest semitone", Button::Settings::framed(), icons::grid()),
      freezeButton (document, ids::globalFreeze, Button::Settings::framed(), icons::resume(), icons::freeze()),
      clearButton ("Clear all buffers: click to silence all pitch shifter buffers", Button::Settings::framed(),
                   icons::clearBuffer()),
      parameterListener (document, { { ids::rate, [this] (float rate) { showRate (rate); } },
                                     { ids::delayRatio, [this] (float ratio) { showDelayRatio (ratio); } } })
{
    // The layer covers the field, so it must let the mouse through to what lies beneath it.
    scopeLayer.setInterceptsMouseClicks (false, false);
    scopeLayer.setWaveforms (waveforms);
    addDisplay (scopeLayer);

    for (auto& waveform : waveforms)
    {
        // Added without being shown: layoutScopes() makes a waveform visible together with its
        // cursor. As the waveforms share one canvas, a change in one of them redraws the layer.
        scopeLayer.addChildComponent (waveform);
        waveform.onTracesChanged = [this] { scopeLayer.redraw(); };
    }

    for (auto& visualizer : feedbackVisualizers)
        addDisplay (visualizer);

    for (auto* cursor : firstField)
        cursor->addListener (this);

    for (auto* control : std::initializer_list<Component*> { &rateSlider, &delayRatioSlider, &quantizeButton,
                                                             &freezeButton, &clearButton })
        addControl (*control);

    quantizeButton.onClick = [this] { quantize(); };
    clearButton.onClick = [&processor] { processor.clearAllBuffers(); };
    refresh();
}

CursorArea::~CursorArea()
{
    for (auto* cursor : firstField)
        cursor->removeListener (this);

    // The waveforms go before the layer that draws them: none may ask it to draw the others on its way out.
    for (auto& waveform : waveforms)
        waveform.onTracesChanged = nullptr;
}

void CursorArea::ScopeLayer::redraw()
{
    juce::Rectangle<int> area;

    for (const auto& waveform : waveforms)
        if (waveform.isVisible())
            area = area.getUnion (waveform.getTracedArea() + waveform.getPosition());

    canvas.invalidate();
    // std::exchange stores the new area and returns the old one before the argument is read, so
    // the repaint covers both and wipes what a trace has left behind. If the traces spanned x from
    // 100 to 200 and now span 150 to 260, 100 to 260 is repainted.
    repaint (std::exchange (usedArea, area.getIntersection (getLocalBounds())).getUnion (usedArea));
}

void CursorArea::ScopeLayer::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    // The line is an eighth of a pixel wide, which needs a float rectangle; whole pixels would
    // round it to nothing.
    g.fillRect (getLocalBounds().withX (leftMargin).toFloat().withWidth (hairlineThickness));

    canvas.paint (g, getLocalBounds(), usedArea,
                  [this] (TraceCanvas::Painter& painter)
                  {
                      for (const auto& waveform : waveforms)
                          if (waveform.isVisible())
                              painter.drawChild (waveform.getPosition(), waveform.getTracedArea(),
                                                 [&waveform] (TraceCanvas::Painter& inside)
                                                 { waveform.drawTraces (inside); });
                  });
}

bool CursorArea::appKeyPressed (const juce::KeyPress& key)
{
    // The comparison includes modifier keys, so Shift with the space bar is not taken. Returning
    // false leaves the key to others.
    if (key != juce::KeyPress (juce::KeyPress::spaceKey))
        return false;

    // The notification makes this act like a click on the button; without it only the button's
    // look would change.
    freezeButton.setToggleState (! freezeButton.getToggleState(), juce::sendNotification);
    return true;
}

void CursorArea::layOutControls()
{
    auto area = getLocalBounds().reduced (controlMargin);

    // The row is used up from both ends, and what is left of it in the middle later bounds the
    // delay ratio slider. The buttons must therefore be placed before that slider.
    auto row = area.withHeight (controlSize);
    quantizeButton.setBounds (row.removeFromLeft (controlSize));
    freezeButton.setBounds (row.removeFromRight (controlSize));
    row.removeFromRight (buttonGap);
    clearButton.setBounds (row.removeFromRight (controlSize));

    // Takes the right-hand column out of the area and uses the middle half of its height: 400
    // pixels leave a slider of 200.
    rateSlider.setBounds (area.removeFromRight (controlSize).reduced (0, area.getHeight() / 4));

    // In a narrow field the slider gives way to the buttons.
    delayRatioSlider.setBounds (area.reduced (area.getWidth() / 4, 0).getIntersection (row));
}

void CursorArea::voiceColourChanged (size_t shifter, juce::Colour colour)
{
    // Only channel 0 of the waveform takes the voice's colour.
    waveforms[shifter].setChannelColour (0, colour);
    feedbackVisualizers[shifter].setEchoColour (colour);
}

void CursorArea::layoutScopes()
{
    const auto area = getValueArea();
    // A waveform is centred on its cursor's thumb: in an area 500 pixels high it is 350 high, and
    // with the thumb at y = 200 its top lies at 25. Near the edges it reaches out of the field,
    // where the layer clips it.
    const auto height = waveformShareOfHeight * static_cast<float> (area.getHeight());

    for (auto* cursor : firstField)
    {
        auto& waveform = waveforms[static_cast<size_t> (firstField.indexOf (cursor))];
        waveform.setVisible (cursor->isVisible());

        if (cursor->isVisible())
            waveform.setBounds (area.withY (juce::roundToInt (cursor->getThumbCentre().y - 0.5f * height))
                                    .withHeight (juce::roundToInt (height)));
    }

    // Once, after all waveforms have been placed, so that the combined area is computed from their
    // final positions.
    scopeLayer.redraw();
}

void CursorArea::quantize()
{
    quantizePitches (document, ids::pitch, rateToSemitones (document.getParameter (ids::rate).getRealValue()));
}

void CursorArea::showRate (float rate)
{
    // The parameter's own range stays as it is and only the labels shift: at a rate of 2, -24 to
    // 24 semitones read as -12 to 36. The rate's sign has no effect here, so -1 gives the same
    // axis as 1.
    getYAxis().setNormalisableRange (
        axes::shifted (document.getParameter (ids::pitch[0]).getNormalisableRange(), rateToSemitones (rate)));
}

void CursorArea::showDelayRatio (float ratio)
{
    // At a ratio of 0.5 the axis of 0 to 5 s ends at 2.5 s. The waveforms get the same end, so
    // that their time scale agrees with the labels.
    const auto range = axes::withEndMultiplied (document.getParameter (ids::delay[0]).getNormalisableRange(), ratio);
    getXAxis().setNormalisableRange (range);

    for (auto& waveform : waveforms)
        waveform.setDuration (range.end);
}
} // namespace kiv::pitch
