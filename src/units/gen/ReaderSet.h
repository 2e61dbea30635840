#pragma once

#include "core/modulation/ReaderGroup.h"
#include "units/gen/ParameterValues.h"

namespace kiv::gen
{
/** One generator's own readers, of the unit-wide parameters too, so that each generator is modulated on its own.
    They start inactive. Displays may look at their last values.
*/
struct ReaderSet : ReaderGroup
{
    ReaderSet (Document&, size_t generatorIndex);

    /** Audio thread. */
    ParameterValues read (float controlRate) noexcept;

    Reader &ratio, &frequency, &gain, &spread, &globalGain, &globalSpread, &envelopeFollow, &bandwidth, &reactivity;

private:
    PerWaveshape<Reader*> shapeGains, shapeMorphs;
};
} // namespace kiv::gen
