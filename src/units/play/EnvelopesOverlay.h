#pragma once

#include "core/parameters/FloatParameter.h"
#include "units/play/Envelope.h"
#include "widgets/displays/TraceCanvas.h"

namespace kiv::play
{
struct SampleOverviewContent;

/** The envelope of each active playhead, over the stretch of the sample that it plays. Message thread only. */
struct EnvelopesOverlay final : juce::Component, Notifier::GraphicalListener
{
    explicit EnvelopesOverlay (const SampleOverviewContent&);

    /** For when the view has changed. */
    void redraw();

    void paint (juce::Graphics&) override;
    void resized() override { redraw(); }

    /** Repaints only if an envelope has changed: mostly a playhead has merely moved on. */
    void notifierChanged() override;

private:
    struct Curve
    {
        Window window;
        Envelope envelope;
        juce::Colour colour;

        bool operator== (const Curve&) const = default;
    };

    std::vector<Curve> readCurves() const;
    Trace trace (const Curve&) const;
    void draw (TraceCanvas::Painter&) const;

    const SampleOverviewContent& content;
    const FloatParameter& spread;
    std::vector<Curve> curves;
    TraceCanvas canvas;
};
} // namespace kiv::play
