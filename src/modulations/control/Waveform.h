#pragma once

#include "core/document/ParameterListener.h"
#include "modulations/control/Processor.h"
#include "widgets/previews/CurvePreview.h"

namespace kiv::control
{
/** What the engine makes of a test pulse, which is shown dashed. */
struct Waveform final : CurvePreview
{
    explicit Waveform (Processor& previewed);

    /** Chooses the time span and the pulse so that delay, loop and smoothing all show. Returns the span in seconds. */
    float frameResponse();

    void update() override;
    void paint (juce::Graphics&) override;

private:
    float getPulse (int point) const;

    const Processor& processor;
    float displaySeconds = 0.0f, pulseSeconds = 0.0f;
    juce::Path inputCurve, outputCurve;
    AsyncParameterListener listener;
};

struct ControlWaveformArea final : PreviewArea<Waveform>
{
    explicit ControlWaveformArea (Processor& processor);

private:
    void updateTimeScale();

    AsyncParameterListener listener;
};
} // namespace kiv::control
