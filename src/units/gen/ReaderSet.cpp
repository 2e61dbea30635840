#include "units/gen/ReaderSet.h"

#include "core/MakeArray.h"
#include "units/gen/Description.h"

namespace kiv::gen
{
ReaderSet::ReaderSet (Document& document, size_t index)
    : ratio (document, ids::ratio),
      frequency (document, ids::frequency[index]),
      gain (document, ids::gain[index]),
      spread (document, ids::spread[index]),
      globalGain (document, ids::globalGain),
      globalSpread (document, ids::globalSpread),
      envelopeFollow (document, ids::envelopeFollow),
      bandwidth (document, ids::bandwidth),
      reactivity (document, ids::reactivity),
      shapeGains (makeArray<numWaveshapes> ([&] (size_t shape) { return Reader (document, ids::shapeGain[shape]); })),
      shapeMorphs (makeArray<numWaveshapes> ([&] (size_t shape) { return Reader (document, ids::shapeMorph[shape]); }))
{
    setActive (false);
}

void ReaderSet::setActive (bool active) noexcept
{
    for (auto* reader :
         { &ratio, &frequency, &gain, &spread, &globalGain, &globalSpread, &envelopeFollow, &bandwidth, &reactivity })
        reader->setActive (active);

    for (auto* readers : { &shapeGains, &shapeMorphs })
        for (auto& reader : *readers)
            reader.setActive (active);
}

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

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        values.shapeGains[shape] = shapeGains[shape].read (controlRate);
        values.shapeMorphs[shape] = shapeMorphs[shape].read (controlRate);
    }

    return values;
}
} // namespace kiv::gen
