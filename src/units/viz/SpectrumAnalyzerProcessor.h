#pragma once

#include "core/analysis/SpectrumsProcessor.h"
#include "core/document/ParameterListener.h"

namespace kiv::viz
{
/** The analyser's spectra, set up by the unit's parameters. */
struct SpectrumAnalyzerProcessor : SpectrumsProcessor
{
    SpectrumAnalyzerProcessor (Document&, float sampleRate, int numChannels);

private:
    void chooseFftSize (float index);

    AsyncParameterListener parameterListener;
};
} // namespace kiv::viz
