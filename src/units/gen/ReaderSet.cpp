/*
 * Registers a reader for each parameter that one generator depends on, and reads them together
 * into a ParameterValues. The generator's index picks its own frequency, gain and spread; the
 * other identifiers are the same for any index.
 */
#include "units/gen/ReaderSet.h"

#include "units/gen/Description.h"

namespace kiv::gen
{
ReaderSet::ReaderSet (Document& document, size_t index)
    : ReaderGroup (document),
      ratio (add (ids::ratio)),
      frequency (add (ids::frequency[index])),
      gain (add (ids::gain[index])),
      spread (add (ids::spread[index])),
      globalGain (add (ids::globalGain)),
      globalSpread (add (ids::globalSpread)),
      envelopeFollow (add (ids::envelopeFollow)),
      bandwidth (add (ids::bandwidth)),
      reactivity (add (ids::reactivity)),
      shapeGains (addEach (ids::shapeGain)),
      shapeMorphs (addEach (ids::shapeMorph))
{
    setActive (false);
}

// Passes one control rate to all the readers, so a new parameter needs a reader in the constructor
// and a line here, or its value stays at 0.
ParameterValues ReaderSet::read (float controlRate) noexcept
{
    ParameterValues values;
    values.ratio = ratio.read (controlRate);
    values.frequency = frequency.read (controlRate);
    values.gain = gain.read (controlRate);
    values.spread = spread.read (controlRate);
    values.globalGain = globalGain.read (controlRate);
    values.globalSpread = globalSpread.read (controlRate);
    values.envelopeFollow = envelopeFollow.read (controlRate);
    values.bandwidth = bandwidth.read (controlRate);
    values.reactivity = reactivity.read (controlRate);

    // These are pointers, unlike the readers above, because a std::array cannot hold references.
    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        values.shapeGains[shape] = shapeGains[shape]->read (controlRate);
        values.shapeMorphs[shape] = shapeMorphs[shape]->read (controlRate);
    }

    return values;
}
} // namespace kiv::gen
