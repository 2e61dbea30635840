/*
 * Turns the window and envelope of each active playhead into a translucent shape with an outlined
 * upper edge. readCurves() takes a snapshot of the playheads, notifierChanged() compares it with
 * the one before, and painting works from the stored snapshot while it asks the content for the
 * current scale. A change of scale therefore needs a call to redraw(), because the snapshot stays
 * equal.
 */
#include "units/play/EnvelopesOverlay.h"

#include "units/play/SampleOverviewContent.h"

namespace kiv::play
{
namespace
{
constexpr int refreshRateHz = 60;

constexpr float singleFillOpacity = 0.15f, strokeOpacity = 0.75f;
} // namespace

// The curves come last because readCurves() already uses the content and the spread.
EnvelopesOverlay::EnvelopesOverlay (const SampleOverviewContent& owner)
    : GraphicalListener (this, refreshRateHz, getPlayheadNotifiers (owner.processor.player)),
      content (owner),
      spread (owner.processor.document.getParameter (ids::spread)),
      curves (readCurves())
{
    setInterceptsMouseClicks (false, false);
    listenTo (owner.processor.document.getParameter (ids::spread).notifier, false);
}

std::vector<EnvelopesOverlay::Curve> EnvelopesOverlay::readCurves() const
{
    std::vector<Curve> read;

    for (const auto& playhead : content.processor.player.playheads)
    {
        if (playhead.active.isOn())
        {
            const auto state = playhead.getState();
            read.push_back ({ state.window, state.envelope, {} });
        }
    }

    // The colours need the final number of curves, so they wait until all are collected. One
    // playhead more or less can thus recolour the others too.
    for (int rank = 0; auto& curve : read)
        curve.colour =
            content.source->channelInfos.getMixedColour (spread.getRealValue(), rank++, static_cast<int> (read.size()));

    return read;
}

void EnvelopesOverlay::notifierChanged()
{
    if (const auto previous = std::exchange (curves, readCurves()); previous != curves)
        redraw();
}

void EnvelopesOverlay::redraw()
{
    canvas.invalidate();
    repaint();
}

/** From the floor up and down to it again, a point for each pixel of the fades. It is cut off just outside the view. */
Trace EnvelopesOverlay::trace (const Curve& curve) const
{
    constexpr auto margin = 2.0f;
    const auto& window = curve.window;
    const auto& envelope = curve.envelope;
    const auto floor = static_cast<float> (getHeight());
    // The margin keeps the upright edge of a shape that is cut off out of sight, 2 pixels beyond
    // the view.
    const auto first = std::max (window.start, content.xToPosition (-margin));
    const auto last = std::min (window.end, content.xToPosition (static_cast<float> (getWidth()) + margin));

    if (first >= last)
        return {};

    // At least the smallest step, or the loop below would never advance at a very fine zoom.
    const auto pixel = std::max (toPosition (content.getSamplesPerPixel()), FixedPoint { 1 });
    const auto fadeInEnd = std::clamp (window.start + envelope.fadeIn, first, last);
    // Not before the end of the fade-in, so that the trace never runs backwards. In a window from
    // 0 to 100 with fades of 70 and 50, both limits become 70.
    const auto fadeOutStart = std::clamp (window.end - envelope.fadeOut, fadeInEnd, last);

    Trace points { { content.positionToX (first), floor, floor } };

    const auto addPoint = [&] (FixedPoint position)
    {
        const auto gain = envelope.getGain (position - window.start);
        // Full gain lies at y = 1, not 0. With a height of 41, a gain of 0.5 gives 41 - 40 * 0.5 =
        // 21.
        points.push_back ({ content.positionToX (position), floor - (floor - 1.0f) * gain, floor });
    };

    for (const auto& [from, to] : { std::pair (first, fadeInEnd), std::pair (fadeOutStart, last) })
    {
        for (auto position = from; position < to; position += pixel)
            addPoint (position);

        // The exact end of the fade, which the steps rarely hit. A fade of length 0 gets this
        // point alone.
        addPoint (to);
    }

    points.push_back ({ content.positionToX (last), floor, floor });
    return points;
}

void EnvelopesOverlay::draw (TraceCanvas::Painter& painter) const
{
    for (const auto& curve : curves)
    {
        const auto points = trace (curve);
        // Shapes that overlap add up, so each gets fainter as their number grows: four are filled
        // at 0.15 / 2 = 0.075.
        const auto fillOpacity = singleFillOpacity / std::sqrt (static_cast<float> (curves.size()));

        painter.fillBand (points, { curve.colour, 0.0f, fillOpacity, static_cast<float> (getHeight()), 0.0f });
        painter.strokeEdge (points, &TracePoint::upper, curve.colour.withAlpha (strokeOpacity), 1.0f);
    }
}

void EnvelopesOverlay::paint (juce::Graphics& g)
{
    canvas.paint (g, getLocalBounds(), getLocalBounds(), [this] (TraceCanvas::Painter& painter) { draw (painter); });
}
} // namespace kiv::play
