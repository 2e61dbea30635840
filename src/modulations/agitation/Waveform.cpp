/*
 * Previews the signal by running fresh engines over the displayed time, one step per point. A
 * change of frequency goes through showFrequency(), which sets the span and then has the curves
 * traced; the other shape parameters call update() directly. The results stay in curves for
 * paint().
 */
#include "modulations/agitation/Waveform.h"

namespace kiv::agitation
{
namespace
{
constexpr std::uint32_t seedSpacing = 483829845u;
constexpr float unisonSpacingPixels = 5.0f;
constexpr float longestSpanSeconds = 1000.0f;
} // namespace

Waveform::Waveform (Processor& previewed)
    : CurvePreview (2, { -0.75f, 0.75f }, 1.0f),
      processor (previewed),
      seedBase (makeSeed (&previewed)),
      listener (previewed.document,
                makeCallbacks ({ ids::amp, ids::ease, ids::periodicity, ids::slant, ids::jitter, ids::polyadic },
                               [this] { update(); }))
{
}

void Waveform::update()
{
    // No span is known until showFrequency() has run.
    if (displaySeconds <= 0.0f)
        return;

    const auto settings = processor.makeSettings (static_cast<float> (getNumPoints()) / displaySeconds);
    auto seed = seedBase;

    for (auto& curve : curves)
    {
        // The seeds are the same at each update, so a changed parameter bends the same curves
        // instead of dealing new ones.
        Engine engine (std::exchange (seed, seed + seedSpacing), settings);
        curve = trace ([&] (int) { return engine.next (settings); });
    }

    repaint();
}

void Waveform::paint (juce::Graphics& g)
{
    const auto polyadic = processor.document.getParameter (ids::polyadic).isOn();
    auto opacity = 1.0f;

    for (std::size_t index = 0; index < curves.size(); ++index)
    {
        if (polyadic)
            strokeCurve (g, curves[index], opacity);
        else
            strokeCurve (g, curves.front(), opacity, unisonSpacingPixels * static_cast<float> (index));

        opacity *= polyadic ? 0.5f : 0.3f;
    }
}

AgitationWaveformArea::AgitationWaveformArea (Processor& processor)
    : PreviewArea (processor, makePreviewTimeAxis ({ 1, 2, 5, 10, 100 }, 19.0f, 0.0001f, true),
                   makePreviewValueAxis ({ 5, 100 }, 100.0f)),
      listener (processor.document, { { ids::freq, [this] (float hertz) { showFrequency (hertz); } } })
{
}

void AgitationWaveformArea::showFrequency (float hertz)
{
    // 5 Hz shows 2 seconds, or 10 cycles; 0.2 Hz shows 10 seconds, or 2 cycles. 0 Hz divides to
    // infinity, which the cap brings down to 1000.
    const auto seconds = std::min (std::sqrt (20.0f / hertz), longestSpanSeconds);
    waveform.displaySeconds = seconds;
    waveform.update();

    // Starting just after 0 keeps a line off the left edge.
    graduations.xAxis.setRange ({ 0.001f * seconds, seconds });
}
} // namespace kiv::agitation
