#pragma once

#include "core/ChannelInfos.h"
#include "core/analysis/SpectrumsProcessor.h"
#include "widgets/displays/MeasureHudModel.h"
#include "widgets/displays/SpectrumRanges.h"
#include "widgets/displays/TraceCanvas.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Draws spectra as curves over a logarithmic frequency axis. The curves are built on the analysis thread; everything
    else is for the message thread.
*/
struct SpectrumWaveformComponent final : juce::Component,
                                         MeasureHudModel,
                                         SpectrumsProcessor::Renderer,
                                         private juce::Timer
{
    struct CurveSpec
    {
        int channel = 0;
        juce::Colour colour;
        float thickness = 1.0f, opacity = 0.7f, fillOpacity = 0.5f;

        bool operator== (const CurveSpec&) const = default;
    };

    /** Both must outlive the component. Without drawAsPath, the area under a curve is filled evenly, as bars. */
    SpectrumWaveformComponent (SpectrumsProcessor&, const ChannelInfos&, bool drawAsPath = true);
    ~SpectrumWaveformComponent() override;

    void addCurve (const CurveSpec&);
    void setRanges (const SpectrumRanges&);

    /** Builds and shows the curves now. Call it after switching a channel of the processor on or off. */
    void refresh();

    void paint (juce::Graphics&) override;
    void resized() override { refresh(); }
    void visibilityChanged() override { refresh(); }

    int getNumEntries() const override;
    bool isEntryVisible (int entry) const override;
    juce::Colour getEntryColour (int entry) const override;
    float xToValue (float x, float width) const override;
    std::optional<float> getEntryValue (int entry, float x, float width) const override;
    juce::String formatX (float hertz) const override;
    juce::String formatEntry (float decibels, int entry) const override;
    std::optional<float> valueToY (int entry, float decibels, float height) const override;

private:
    struct Curve
    {
        CurveSpec spec;
        Trace trace;

        bool operator== (const Curve&) const = default;
    };

    void spectrumsUpdated() override;
    void timerCallback() override;

    Trace buildTrace (const CurveSpec&) const;
    void drawCurve (TraceCanvas::Painter&, const Curve&) const;

    SpectrumsProcessor& processor;
    const ChannelInfos& channelInfos;
    const bool drawAsPath;

    /** Guards the next four, which the analysis thread uses. It writes none but the built curves. */
    juce::CriticalSection lock;
    std::vector<CurveSpec> curveSpecs;
    SpectrumRanges ranges;
    juce::Rectangle<int> areaToBuild;
    std::optional<std::vector<Curve>> builtCurves;

    std::vector<Curve> curves;
    juce::Rectangle<int> usedArea;
    TraceCanvas canvas;
};
} // namespace kiv
