/*
 * Previews the envelope by running the real engine over the points of the display with an imagined
 * trigger. Parameters that change the time span go through WaveformArea to frameEnvelope, which
 * sets the times, calls update and returns the range for the axis. The others call update directly
 * and keep the span. A change to either list of parameters must keep that division.
 */
#include "modulations/peak/Waveform.h"

namespace kiv::peak
{
namespace
{
constexpr float shortestPhasePoints = 2.0f;
constexpr float markerMarginPixels = 15.0f;
constexpr float idealCurveOpacity = 0.2f;
} // namespace

// The seed is fixed for the life of the preview, so the chance draws stay the same from one update
// to the next and the curve changes only with the settings.
Waveform::Waveform (Processor& previewed)
    : CurvePreview (4, { -0.5f, 1.5f }, 1.0f),
      processor (previewed),
      seed (makeSeed (&previewed)),
      listener (previewed.document,
                makeCallbacks ({ ids::slant, ids::repeats, ids::chance, ids::ease, ids::infiniteRepeat, ids::polyadic },
                               [this] { update(); }))
{
}

juce::Range<float> Waveform::frameEnvelope()
{
    const auto values = processor.getParameterValues();
    const auto duration = values.amplitude * values.time;
    const auto withDelay = duration + 1.1f * values.delay;

    // The hold is at least 0.65 seconds shorter than the margin to the right of the envelope, so
    // it fits into the span chosen below.
    holdTime = values.hold ? std::sqrt (duration) + 0.1f : 0.0f;
    triggerTime = std::sqrt (withDelay) + 0.75f;
    // The margin appears on both sides. Amplitude 1, time 1 and no delay give a margin of 1.75, a
    // span of 4.5 and a range from -1.75 to 2.75. The three times must be set before update, which
    // reads them.
    displaySeconds = withDelay + 2.0f * triggerTime;
    update();

    return { -triggerTime, displaySeconds - triggerTime };
}

void Waveform::update()
{
    const auto pointsPerSecond = static_cast<float> (getNumPoints()) / displaySeconds;
    Settings settings (processor.getParameterValues(), pointsPerSecond, shortestPhasePoints);

    // The trigger stays down through the delay, the rise to the amplitude and the hold. At 100
    // points per second, no delay, a rise of 50 points and a hold of 1.1 seconds make 160 points.
    const auto heldPoints = settings.delayLength + settings.amplitude / settings.riseStep + holdTime * pointsPerSecond;
    triggeredPoints = juce::Range<float>::withStartAndLength (triggerTime * pointsPerSecond, heldPoints);
    // An endless run without hold starts by itself and needs no trigger. The end is marked only
    // with a hold, since otherwise a release changes nothing.
    showTriggerStart = settings.hold || ! settings.infiniteRepeat;
    showTriggerEnd = settings.hold;
    showIdealCurve = processor.document.getParameter (ids::polyadic).isOn();

    curve = simulate (settings);
    // Changed only after the real curve is traced. Both runs start from the same seed, so they
    // differ just where a draw is lost.
    settings.chance = 1.0f;
    idealCurve = showIdealCurve ? simulate (settings) : juce::Path();
    repaint();
}

juce::Path Waveform::simulate (Settings settings) const
{
    // A fresh engine for each run, as it carries its state from point to point; the points must
    // therefore be visited in ascending order.
    Engine engine (seed);

    return trace (
        [&] (int point)
        {
            settings.trigger = showTriggerStart && triggeredPoints.contains (static_cast<float> (point));
            return engine.next (settings);
        });
}

void Waveform::paint (juce::Graphics& g)
{
    if (showTriggerStart)
        paintMarker (g, triggeredPoints.getStart());

    if (showTriggerEnd)
        paintMarker (g, triggeredPoints.getEnd());

    // Drawn first, so that the real curve lies on top.
    strokeCurve (g, idealCurve, idealCurveOpacity);
    strokeCurve (g, curve, 1.0f);
}

void Waveform::paintMarker (juce::Graphics& g, float point) const
{
    constexpr std::array dashes { 4.0f, 2.0f };
    const auto x = getX (point);

    g.setColour (getLookAndFeel().findColour (juce::Slider::trackColourId));
    g.drawDashedLine ({ x, markerMarginPixels, x, static_cast<float> (getHeight()) - markerMarginPixels },
                      dashes.data(), static_cast<int> (dashes.size()), 2.0f);
}

// The range is counted from the trigger, which puts zero on the time axis at the trigger marker.
WaveformArea::WaveformArea (Processor& processor)
    : PreviewArea (processor, makePreviewTimeAxis ({ 1, 2, 5, 10, 100 }, 20.0f, 0.0001f, true),
                   makePreviewValueAxis ({ 1, 10 }, 80.0f)),
      listener (processor.document, makeCallbacks ({ ids::time, ids::delay, ids::amplitude, ids::hold },
                                                   [this] { graduations.xAxis.setRange (waveform.frameEnvelope()); }))
{
}
} // namespace kiv::peak
