#pragma once

#include "core/document/ParameterListener.h"
#include "modulations/peak/Processor.h"
#include "widgets/previews/CurvePreview.h"

namespace kiv::peak
{
/** What the engine makes of one imagined trigger, over a faint copy in which chance never fails. */
struct Waveform final : CurvePreview
{
    explicit Waveform (Processor& previewed);

    /** Chooses the time span so that the whole envelope shows, with room on both sides. Returns it, counted from the
     * trigger. */
    juce::Range<float> frameEnvelope();

    void update() override;
    void paint (juce::Graphics&) override;

private:
    juce::Path simulate (Settings settings) const;
    void paintMarker (juce::Graphics&, float point) const;

    const Processor& processor;
    const std::uint32_t seed;
    float displaySeconds = 1.0f, triggerTime = 0.0f, holdTime = 0.0f;

    juce::Path curve, idealCurve;
    juce::Range<float> triggeredPoints;
    bool showTriggerStart = false, showTriggerEnd = false, showIdealCurve = true;
    AsyncParameterListener listener;
};

struct WaveformArea final : PreviewArea<Waveform>
{
    explicit WaveformArea (Processor& processor);

private:
    AsyncParameterListener listener;
};
} // namespace kiv::peak
