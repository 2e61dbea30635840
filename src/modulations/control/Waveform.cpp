/*
 * Previews the response by feeding a test pulse, up then down, through a fresh engine.
 * frameResponse() must run first, as it sets the span and pulse length that update() and
 * getPulse() divide by. The area calls it when smoothing, delay or loop changes; a change of skew
 * leaves the span alone and only calls update().
 */
#include "modulations/control/Waveform.h"

namespace kiv::control
{
Waveform::Waveform (Processor& previewed)
    : CurvePreview (8, { -2.9f, 2.9f }, 0.0f),
      processor (previewed),
      listener (previewed.document, makeCallbacks ({ ids::skew }, [this] { update(); }))
{
}

float Waveform::frameResponse()
{
    const auto values = processor.getParameterValues();
    // With delay, smoothing and loop at 0, each pulse part lasts 0.05 seconds and the span 0.19;
    // the constants keep both above 0.
    pulseSeconds = 0.1f * values.delay + (0.15f * values.smooth + 0.05f);
    displaySeconds =
        3.0f * values.loop + ((39.9f * values.delay / 20.0f + 0.1f) + (59.91f * values.smooth / 60.0f + 0.09f));
    update();
    return displaySeconds;
}

float Waveform::getPulse (int point) const
{
    const auto seconds = static_cast<float> (point) / static_cast<float> (getNumPoints()) * displaySeconds;
    // Part 0 is flat, then comes one length at 1 and one at -1: with 0.05 seconds, up from 0.05
    // and down from 0.1 to 0.15.
    const auto part = static_cast<int> (seconds / pulseSeconds);
    return part == 1 ? 1.0f : part == 2 ? -1.0f : 0.0f;
}

void Waveform::update()
{
    if (displaySeconds <= 0.0f)
        return;

    const auto numPoints = static_cast<float> (getNumPoints());
    Settings settings (processor.getParameterValues(), numPoints / displaySeconds);
    // The response is shown even when the source is switched off.
    settings.running = true;

    // The delay never exceeds the span, so a history as long as the curve is enough.
    Engine engine (numPoints / Engine::longestDelaySeconds);

    outputCurve = trace (
        [&, loopGain = settings.loopGain] (int point)
        {
            // The loop is opened for the pulse, which a closed one would never let in.
            settings.input = getPulse (point);
            settings.loopGain = settings.input == 0.0f ? loopGain : 0.0f;
            return engine.next (settings);
        });

    constexpr std::array dashes { 2.0f, 2.0f };
    juce::PathStrokeType (1.0f).createDashedStroke (inputCurve, trace ([this] (int point) { return getPulse (point); }),
                                                    dashes.data(), static_cast<int> (dashes.size()));
    repaint();
}

void Waveform::paint (juce::Graphics& g)
{
    // The dashes are stored as an outline, so they are filled, not stroked.
    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.fillPath (inputCurve);
    strokeCurve (g, outputCurve, 1.0f);
}

ControlWaveformArea::ControlWaveformArea (Processor& processor)
    : PreviewArea (processor, makePreviewTimeAxis ({ 1, 2, 5, 10 }, 50.0f, 0.0f, false),
                   makePreviewValueAxis ({ 1, 100 }, 70.0f)),
      listener (processor.document,
                makeCallbacks ({ ids::smooth, ids::delay, ids::loop }, [this] { updateTimeScale(); }))
{
}

void ControlWaveformArea::updateTimeScale()
{
    // Starting just after 0 keeps a line off the left edge.
    const auto seconds = waveform.frameResponse();
    graduations.xAxis.setRange ({ 0.0008f * seconds, seconds });
}
} // namespace kiv::control
