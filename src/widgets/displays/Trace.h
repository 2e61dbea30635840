#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace kiv
{
/** The extent of a signal at one place, in pixels. Upper is the smaller y. */
struct TracePoint
{
    float x, upper, lower;

    bool operator== (const TracePoint&) const = default;
};

/** Points from left to right, joined by straight lines. */
using Trace = std::vector<TracePoint>;

/** The part of the area that the trace can touch when it is drawn with lines or dots of this reach. */
inline juce::Rectangle<int> getTraceArea (const Trace& trace, juce::Rectangle<int> area, float reach)
{
    if (trace.empty())
        return {};

    auto top = trace.front().upper, bottom = trace.front().lower;

    for (const auto& point : trace)
    {
        top = std::min (top, point.upper);
        bottom = std::max (bottom, point.lower);
    }

    return juce::Rectangle<float>::leftTopRightBottom (trace.front().x, top, trace.back().x, bottom)
        .expanded (reach + 1.0f)
        .getIntersection (area.toFloat())
        .getSmallestIntegerContainer();
}
} // namespace kiv
