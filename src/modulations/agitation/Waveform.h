#pragma once

#include "core/document/ParameterListener.h"
#include "modulations/agitation/Processor.h"
#include "widgets/previews/CurvePreview.h"

namespace kiv::agitation
{
/** Five runs of the engine with the present settings; one run five times over while the wires move in unison. */
struct Waveform final : CurvePreview
{
    explicit Waveform (Processor& previewed);

    void update() override;
    void paint (juce::Graphics&) override;

    float displaySeconds = 0.0f;

private:
    const Processor& processor;
    const std::uint32_t seedBase;
    std::array<juce::Path, 5> curves;
    AsyncParameterListener listener;
};

/** The waveform over a time span that follows the frequency. */
struct AgitationWaveformArea final : PreviewArea<Waveform>
{
    explicit AgitationWaveformArea (Processor& processor);

private:
    void showFrequency (float hertz);

    AsyncParameterListener listener;
};
} // namespace kiv::agitation
