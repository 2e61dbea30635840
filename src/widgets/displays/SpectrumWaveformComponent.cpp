/*
 * Turns spectra into traces, one point for each pixel column, and paints them through a canvas
 * that keeps its image between changes. spectrumsUpdated() builds a full set of curves under the
 * lock and leaves it in builtCurves. The timer takes that set on the message thread, compares it
 * with the curves on show and repaints only if they differ. Painting uses the taken curves alone
 * and so needs no lock. refresh() runs both steps at once, after the size, the ranges or the
 * visibility have changed.
 */
#include "widgets/displays/SpectrumWaveformComponent.h"

#include "core/dsp/Interpolation.h"
#include "core/dsp/Notes.h"
#include "core/text/Formatting.h"

namespace kiv
{
namespace
{
constexpr int refreshIntervalMs = 33;

// The levels reach from 0 Hz to half the sample rate: of 1024 levels at 48000 Hz, 12000 Hz falls
// on bin 512.
float hertzToBin (float hertz, std::span<const float> levels, float sampleRate)
{
    return hertz * 2.0f * static_cast<float> (levels.size()) / sampleRate;
}

/** Nothing where the bin lacks the two neighbours on each side that the interpolation takes. */
std::optional<float> interpolateLevel (std::span<const float> levels, float bin)
{
    // Written as a negation so that a NaN is turned away as well. With 1024 levels, bins from 1 to
    // just below 1022 pass, which keeps i + 2 within the span.
    if (! (bin >= 1.0f && bin < static_cast<float> (levels.size()) - 2.0f))
        return {};

    const auto i = static_cast<size_t> (bin);
    return interpolateCubic (levels[i - 1], levels[i], levels[i + 1], levels[i + 2], bin - static_cast<float> (i));
}

/** Every bin counts towards the column in which it lies, so that no narrow peak is missed. */
std::optional<juce::Range<float>> getColumnLevels (std::span<const float> levels, float leftBin, float rightBin)
{
    // Columns left of bin 1 take the level found there. Without a level in the first column,
    // buildTrace() would stop at once and return an empty trace.
    const auto middle = interpolateLevel (levels, std::max (1.0f, 0.5f * (leftBin + rightBin)));

    if (! middle)
        return {};

    // At low frequencies a column is often narrower than a bin and holds no whole one; the
    // interpolated level in its middle then stands alone.
    auto extremes = juce::Range<float>::emptyRange (*middle);
    const auto end = std::min (rightBin, static_cast<float> (levels.size()));

    // The left edge is included and the right one is not, so a bin on a boundary counts once:
    // columns from 10.2 to 12 and from 12 to 14.5 take bin 11, and bins 12 to 14.
    for (auto bin = static_cast<size_t> (std::ceil (leftBin)); static_cast<float> (bin) < end; ++bin)
        extremes = extremes.getUnionWith (levels[bin]);

    return extremes;
}
} // namespace

SpectrumWaveformComponent::SpectrumWaveformComponent (SpectrumsProcessor& spectra, const ChannelInfos& infos,
                                                      bool asPath)
    : processor (spectra), channelInfos (infos), drawAsPath (asPath)
{
    startTimer (refreshIntervalMs);
    processor.addRenderer (*this);
}

SpectrumWaveformComponent::~SpectrumWaveformComponent() { processor.removeRenderer (*this); }

void SpectrumWaveformComponent::addCurve (const CurveSpec& spec)
{
    // The lock can be taken again by the same thread, as refresh() does. Holding it here makes the
    // change and the rebuilding one step for the analysis thread.
    const juce::ScopedLock changing (lock);
    curveSpecs.push_back (spec);
    refresh();
}

void SpectrumWaveformComponent::setRanges (const SpectrumRanges& newRanges)
{
    const juce::ScopedLock changing (lock);
    ranges = newRanges;
    refresh();
}

void SpectrumWaveformComponent::refresh()
{
    const juce::ScopedLock changing (lock);
    // The analysis thread works from this copy instead of asking the component. While hidden, the
    // area is empty and no traces are built.
    areaToBuild = isVisible() ? getLocalBounds() : juce::Rectangle<int>();
    spectrumsUpdated();
    timerCallback();
}

void SpectrumWaveformComponent::spectrumsUpdated()
{
    const juce::ScopedLock building (lock);
    // An empty list still counts as a new result, unlike no value, so curves that can no longer be
    // drawn vanish at the next tick.
    builtCurves.emplace();

    if (areaToBuild.getWidth() < 2 || areaToBuild.isEmpty() || ! ranges.isDrawable())
        return;

    for (const auto& spec : curveSpecs)
        if (isEntryVisible (spec.channel))
            builtCurves->push_back ({ spec, buildTrace (spec) });
}

Trace SpectrumWaveformComponent::buildTrace (const CurveSpec& spec) const
{
    const auto& spectrum = processor.getSpectrum (spec.channel);
    // Held until the trace is complete, so that all its columns come from the same spectrum.
    const juce::ScopedReadLock reading (spectrum.lock);
    const auto levels = spectrum.getOutput();

    const auto size = areaToBuild.toFloat();
    const auto belowEdge = size.getHeight() + spec.thickness;
    const auto getBin = [&] (float x)
    { return hertzToBin (xToValue (x, size.getWidth()), levels, processor.getSampleRate()); };

    // Keeps y finite and close to the visible height, as the canvas requires. Silence at minus
    // infinity decibels gives an infinite y, which fails the comparison and ends up just below the
    // edge, as does a NaN.
    const auto getY = [&] (float decibels)
    {
        const auto y = *valueToY (spec.channel, decibels, size.getHeight());
        return y < belowEdge ? std::max (y, -2.0f * spec.thickness) : belowEdge;
    };

    Trace trace;
    trace.reserve (static_cast<size_t> (areaToBuild.getWidth()));
    auto leftBin = getBin (0.0f);

    for (int column = 0; column < areaToBuild.getWidth(); ++column)
    {
        const auto x = static_cast<float> (column);
        const auto rightBin = getBin (x + 1.0f);
        // The right edge of this column becomes the left edge of the next, so no bin falls between
        // them.
        const auto extremes = getColumnLevels (levels, std::exchange (leftBin, rightBin), rightBin);

        // The bins rise with x, so after the first column beyond the spectrum there is nothing
        // more to find.
        if (! extremes)
            break;

        auto upper = getY (extremes->getEnd());
        auto lower = std::max (getY (extremes->getStart()), upper + spec.thickness);

        // Neighbouring columns overlap, so that a steep curve has no gaps.
        if (! trace.empty())
        {
            // With a thickness of 1, a column from 20 to 21 that follows one from 40 to 41 is
            // stretched to reach from 20 to 41.
            upper = std::min (upper, trace.back().lower - spec.thickness);
            lower = std::max (lower, trace.back().upper + spec.thickness);
        }

        trace.push_back ({ x + 0.5f, upper, lower });
    }

    return trace;
}

void SpectrumWaveformComponent::timerCallback()
{
    {
        const juce::ScopedLock taking (lock);
        // Leaves no value behind, so each result is handled once.
        auto built = std::exchange (builtCurves, std::nullopt);

        if (! built || *built == curves)
            return;

        curves = std::move (*built);
    }

    juce::Rectangle<int> area;

    for (const auto& curve : curves)
        if (const auto touched = getTraceArea (curve.trace, getLocalBounds(), 0.0f); ! touched.isEmpty())
            area = area.getUnion (touched.withBottom (getHeight()));

    canvas.invalidate();
    // The former area is repainted too, or remains of the old curves would stay on screen.
    repaint (std::exchange (usedArea, area).getUnion (area));
}

void SpectrumWaveformComponent::paint (juce::Graphics& g)
{
    canvas.paint (g, getLocalBounds(), usedArea,
                  [this] (TraceCanvas::Painter& painter)
                  {
                      for (const auto& curve : curves)
                          drawCurve (painter, curve);
                  });
}

void SpectrumWaveformComponent::drawCurve (TraceCanvas::Painter& painter, const Curve& curve) const
{
    const auto& spec = curve.spec;
    painter.fillBand (curve.trace, spec.colour.withAlpha (spec.opacity));

    const auto bottom = static_cast<float> (getHeight());
    auto top = bottom;
    auto below = curve.trace;

    // The filling starts where the curve's own band ends, so their opacities do not add up. The
    // maximum keeps the edges in order where the curve runs below the component.
    for (auto& point : below)
    {
        top = std::min (top, point.lower);
        point = { point.x, point.lower, std::max (point.lower, bottom) };
    }

    if (drawAsPath)
        painter.fillBand (below,
                          { spec.colour, top, spec.fillOpacity / static_cast<float> (spec.channel + 2), bottom, 0.0f });
    else
        painter.fillBand (below, spec.colour.withAlpha (spec.fillOpacity));
}

int SpectrumWaveformComponent::getNumEntries() const { return processor.getNumChannels(); }

bool SpectrumWaveformComponent::isEntryVisible (int entry) const { return processor.getSpectrum (entry).enabled; }

juce::Colour SpectrumWaveformComponent::getEntryColour (int entry) const
{
    return channelInfos.getChannelColour (entry);
}

float SpectrumWaveformComponent::xToValue (float x, float width) const
{
    return noteToHertz (ranges.xToNote (x, width));
}

// Gives the level at one exact place, whereas the trace shows the extremes of a whole column, so
// the value can lie below a drawn peak.
std::optional<float> SpectrumWaveformComponent::getEntryValue (int entry, float x, float width) const
{
    const auto& spectrum = processor.getSpectrum (entry);
    const juce::ScopedReadLock reading (spectrum.lock);
    const auto levels = spectrum.getOutput();
    return interpolateLevel (levels, hertzToBin (xToValue (x, width), levels, processor.getSampleRate()));
}

juce::String SpectrumWaveformComponent::formatX (float hertz) const
{
    return "x = " + formatFrequency (hertz, 0.0f) + " (" + formatNoteName (hertzToNote (hertz)) + ")";
}

juce::String SpectrumWaveformComponent::formatEntry (float decibels, int entry) const
{
    return channelInfos.getChannelName (entry) + " = " + formatDecibels (decibels, true);
}

std::optional<float> SpectrumWaveformComponent::valueToY (int, float decibels, float height) const
{
    // With a range from -96 to 0 dB and a height of 200, -48 dB lies at 100. Levels outside the
    // range give a y outside the height.
    return height * (1.0f - ranges.levelToProportion (decibels));
}
} // namespace kiv
