#pragma once

#include "core/document/ParameterListener.h"
#include "units/gen/ActualParameters.h"

namespace kiv::gen
{
/** Five traces of the mix of waveshapes, played by the generators' own oscillator. Message thread only. */
struct WaveshapeVisualiser final : juce::Component
{
    explicit WaveshapeVisualiser (Document&);

    void paint (juce::Graphics&) override;

private:
    /** The later traces run a little faster and further ahead. */
    juce::Path makeTrace (ActualParameters, int trace) const;

    const Document& document;
    AsyncParameterListener parameterListener;
};
} // namespace kiv::gen
