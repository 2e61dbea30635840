#include "units/viz/SpectrumAnalyzerProcessor.h"

#include "units/viz/Description.h"

namespace kiv::viz
{
SpectrumAnalyzerProcessor::SpectrumAnalyzerProcessor (Document& document, float rate, int numChannels)
    : SpectrumsProcessor (rate, numChannels),
      parameterListener (document, { { ids::fftSize, [this] (float index) { chooseFftSize (index); } },
                                     { ids::spectrumSmoothness, [this] (float amount) { setSmoothness (amount); } },
                                     { ids::spectrumRelease, [this] (float seconds) { setReleaseTime (seconds); } } })
{
}

void SpectrumAnalyzerProcessor::chooseFftSize (float index)
{
    // A morph reports the same choice many times, and each new size blanks the displays.
    if (const auto size = fftSizeOfChoice (juce::roundToInt (index)); size != getFftSize())
        setFftSize (size);
}
} // namespace kiv::viz
