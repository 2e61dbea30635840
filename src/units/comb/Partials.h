#pragma once

#include "units/comb/Coefficients.h"

#include <juce_core/juce_core.h>

namespace kiv::comb
{
/** One resonance of a filter, as a line that stands on the field's bottom edge. All three run from 0 to 1, except that
    a line may be taller than the field.
*/
struct Partial
{
    float x = 0.0f, height = 0.0f, opacity = 1.0f;
};

/** Those that show on a field with these axes, from the lowest up. */
std::vector<Partial> findPartials (const DisplayValues&, const juce::NormalisableRange<float>& pitchRange,
                                   const juce::NormalisableRange<float>& decayRange);
} // namespace kiv::comb
