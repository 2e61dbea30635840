/*
 * Copies one generator's settings, and those that the generators share, out of the document.
 */
#include "units/gen/ParameterValues.h"

#include "units/gen/Description.h"

namespace kiv::gen
{
ParameterValues::ParameterValues (const Document& document, int generatorIndex)
{
    // The index must not be negative, as the conversion would make it huge.
    const auto index = static_cast<size_t> (generatorIndex);
    const auto valueOf = [&document] (const juce::Identifier& id) { return document.getParameter (id).getRealValue(); };

    frequency = valueOf (ids::frequency[index]);
    gain = valueOf (ids::gain[index]);
    spread = valueOf (ids::spread[index]);
    ratio = valueOf (ids::ratio);
    globalGain = valueOf (ids::globalGain);
    envelopeFollow = valueOf (ids::envelopeFollow);
    bandwidth = valueOf (ids::bandwidth);
    reactivity = valueOf (ids::reactivity);
    globalSpread = valueOf (ids::globalSpread);
    // The identifiers' order becomes the shape index, and nothing stops the writing at
    // numWaveshapes.
    std::ranges::transform (ids::shapeGain, shapeGains.begin(), valueOf);
    std::ranges::transform (ids::shapeMorph, shapeMorphs.begin(), valueOf);
}
} // namespace kiv::gen
