/*
 * Keeps a trace of points for each channel in step with a shared sample history, and draws them. A
 * notification, a setter or a resize leads to update(), which rereads the channels through one
 * reader and calls redraw() if some trace differs. redraw() marks the cached canvas as stale,
 * repaints the old and new areas together and tells a parent through onTracesChanged if that is
 * set. The measuring methods at the end read the history itself, not the traces.
 */
#include "widgets/displays/ScopeWaveformComponent.h"

#include "core/text/Formatting.h"
#include "widgets/displays/ScopeTrace.h"

namespace kiv
{
namespace
{
constexpr float dotSize = 4.0f;

bool isFlat (const Trace& trace)
{
    // True when the points share one value and none has any height. An empty trace counts as flat
    // too, and front() is then not reached.
    return std::all_of (trace.begin(), trace.end(),
                        [&] (const TracePoint& point)
                        {
                            return juce::exactlyEqual (point.upper, trace.front().upper)
                                   && juce::exactlyEqual (point.lower, point.upper);
                        });
}
} // namespace

ScopeWaveformComponent::ScopeWaveformComponent (ScopesProcessor& scopes, const ChannelInfos& infos,
                                                const ChannelStyle& style)
    : GraphicalListener (this, style.refreshRate, { &scopes.notifier }), source (scopes)
{
    for (int index = 0; index < source.getNumChannels(); ++index)
    {
        auto& channel = channels.emplace_back (Channel { style, {} });
        channel.style.colour = infos.getChannelColour (index);
        channel.style.name = infos.getChannelName (index);
    }
}

void ScopeWaveformComponent::setVerticalRange (float value) { set (verticalRange, value); }

void ScopeWaveformComponent::setDuration (float seconds) { set (duration, seconds); }

void ScopeWaveformComponent::setOffset (float seconds) { set (offset, seconds); }

void ScopeWaveformComponent::set (float& setting, float value)
{
    if (! juce::exactlyEqual (std::exchange (setting, value), value))
        update();
}

void ScopeWaveformComponent::setStyle (int channel, const ChannelStyle& style)
{
    if (! juce::isPositiveAndBelow (channel, getNumEntries()) || style == getStyle (channel))
        return;

    channels[static_cast<size_t> (channel)].style = style;
    update();
    // A new opacity or thickness leaves the points as they are, so update() alone might not cause
    // a redraw.
    redraw();
}

void ScopeWaveformComponent::setChannelVisible (int channel, bool isShown)
{
    auto style = getStyle (channel);
    style.visible = isShown;
    setStyle (channel, style);
}

void ScopeWaveformComponent::setChannelColour (int channel, juce::Colour colour)
{
    auto style = getStyle (channel);
    style.colour = colour;
    setStyle (channel, style);
}

void ScopeWaveformComponent::resized()
{
    update();
    // The traced area and the band both depend on the component's size, so a redraw is due even if
    // the points come out equal.
    redraw();
}

// Notifications are ignored while hidden, so the traces have to catch up on being shown.
void ScopeWaveformComponent::visibilityChanged() { notifierChanged(); }

void ScopeWaveformComponent::notifierChanged()
{
    if (isVisible())
        update();
}

void ScopeWaveformComponent::update()
{
    auto hasChanged = false;

    {
        // The braces end the reader's life before redraw(), which may call into a parent.
        const ScopesProcessor::Reader reader (source);

        for (size_t index = 0; index < channels.size(); ++index)
        {
            readTrace (scratch, reader, static_cast<int> (index));
            hasChanged |= scratch != channels[index].trace;
            // The swap leaves the old points in scratch, whose storage the next channel can reuse.
            std::swap (scratch, channels[index].trace);
        }
    }

    if (hasChanged)
        redraw();
}

void ScopeWaveformComponent::readTrace (Trace& trace, const ScopesProcessor::Reader& reader, int channel) const
{
    const auto& style = getStyle (channel);
    const auto rate = static_cast<double> (source.getSampleRate());
    trace.clear();

    // Seconds become samples here: at 48000 Hz an offset of 0.5 and a duration of 2 give a window
    // from age 24000 to age 120000.
    if (style.visible)
        readScopeTrace (trace, reader, channel, source.getNumLevels(),
                        { offset * rate, duration * rate, style.timeExponent, style.newestOnRight, verticalRange,
                          getWidth(), getHeight() });

    // The points of a silent signal keep sliding along, though the picture stays the same.
    if (trace.empty() || showsDots (style) || ! isFlat (trace))
        return;

    // Whole pixels inside the component make end points that drift by a fraction compare equal in
    // most updates, which saves the redraw. Two points are enough, as a flat trace has the same
    // value all along.
    const auto snap = [width = static_cast<float> (getWidth())] (TracePoint point)
    { return TracePoint { std::round (std::clamp (point.x, 0.0f, width)), point.upper, point.lower }; };

    // The band of a flat trace has no height, so without edge lines there is nothing left to draw.
    if (style.drawEdges)
        trace = { snap (trace.front()), snap (trace.back()) };
    else
        trace.clear();
}

void ScopeWaveformComponent::redraw()
{
    juce::Rectangle<int> area;

    // The margin leaves room for half a dot round its point, which is 2 pixels, or for a thicker
    // edge line.
    for (const auto& [style, trace] : channels)
        area = area.getUnion (getTraceArea (trace, getLocalBounds(), std::max (0.5f * dotSize, style.edgeThickness)));

    canvas.invalidate();
    // The exchange hands back the previous area, so the old picture is erased in the same repaint
    // that shows the new one.
    repaint (std::exchange (usedArea, area).getUnion (area));

    if (onTracesChanged != nullptr)
        onTracesChanged();
}

bool ScopeWaveformComponent::showsDots (const ChannelStyle& style) const
{
    // With a threshold of 4, a duration of 0.001 seconds at 48000 Hz shows dots above a width of
    // 192 pixels. The default threshold is infinite and keeps them off.
    return static_cast<float> (getWidth()) > style.dotThreshold * duration * source.getSampleRate();
}

void ScopeWaveformComponent::paint (juce::Graphics& g)
{
    if (onTracesChanged == nullptr)
        canvas.paint (g, getLocalBounds(), usedArea, [this] (TraceCanvas::Painter& painter) { drawTraces (painter); });
}

void ScopeWaveformComponent::drawTraces (TraceCanvas::Painter& painter) const
{
    for (size_t index = 0; index < channels.size(); ++index)
        drawChannel (painter, index);
}

void ScopeWaveformComponent::drawChannel (TraceCanvas::Painter& painter, size_t index) const
{
    const auto& [style, trace] = channels[index];

    if (trace.empty())
        return;

    if (style.drawEdges)
        for (const auto edge : { &TracePoint::upper, &TracePoint::lower })
            painter.strokeEdge (trace, edge, style.colour.withAlpha (style.edgeOpacity), style.edgeThickness);

    if (showsDots (style))
        for (const auto& point : trace)
            painter.fillRectangle (juce::Rectangle (dotSize, dotSize).withCentre ({ point.x, point.upper }),
                                   style.colour.withAlpha (style.dotOpacity));

    // Later channels lie on top, so they are fainter.
    const auto opacity = style.bandOpacity / static_cast<float> (index + 2);
    // A band opacity of 0.5 becomes 0.25 for the first channel and about 0.17 for the second.
    painter.fillBand (trace, { style.colour, 0.0f, opacity, static_cast<float> (getHeight()), 0.0f });
}

int ScopeWaveformComponent::getNumEntries() const { return source.getNumChannels(); }

bool ScopeWaveformComponent::isEntryVisible (int entry) const { return getStyle (entry).visible; }

juce::Colour ScopeWaveformComponent::getEntryColour (int entry) const { return getStyle (entry).colour; }

// Runs from -duration - offset at the left to -offset at the right: with 2 seconds and an offset
// of 0.5, the middle reads -1.5.
float ScopeWaveformComponent::xToValue (float x, float width) const { return duration * (x / width - 1.0f) - offset; }

std::optional<float> ScopeWaveformComponent::getEntryValue (int entry, float x, float width) const
{
    const ScopesProcessor::Reader reader (source);
    const auto& view = reader.getView (entry, 0);
    const auto origin = static_cast<double> (view.originOffset) / static_cast<double> (fixedOne);
    // Times are negative, so subtracting them gives an age: -1.5 seconds at 48000 Hz lies 72000
    // samples behind the origin.
    const auto age = std::round (origin - static_cast<double> (xToValue (x, width)) * source.getSampleRate());

    // An entry of level 0 covers a single sample, so its maximum is the sample itself. Ages
    // outside the history give no value.
    if (age >= 0.0 && age < view.capacity)
        return view.getEntry (static_cast<int64_t> (age)).max;

    return {};
}

juce::String ScopeWaveformComponent::formatX (float seconds) const
{
    // Every fraction lies within half a unit of a whole number: the read-out shows whole units only.
    constexpr auto wholeUnits = 0.5f;
    return "x = " + formatTimeWithUnits (seconds, wholeUnits);
}

juce::String ScopeWaveformComponent::formatEntry (float value, int entry) const
{
    return getStyle (entry).name + " = " + formatWithFewestDecimals (value, 4, 1.0e-4f);
}

std::optional<float> ScopeWaveformComponent::valueToY (int, float value, float height) const
{
    // The range itself lands at 0, a value of zero at half the height, and minus the range at the
    // full height.
    return height * (verticalRange - value) / (2.0f * verticalRange);
}
} // namespace kiv
