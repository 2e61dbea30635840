#pragma once

#include "core/modulation/ReaderGroup.h"
#include "core/parameters/ActiveParameter.h"
#include "units/band/ActualParameters.h"

namespace kiv::band
{
/** One band's view of the parameters. It reads the shared ones too, so that each band is modulated on its own.
    Audio thread, once it is built.
*/
struct ReaderSet : ReaderGroup
{
    ReaderSet (Document& document, size_t index);

    /** Nothing while the band is switched off. */
    std::optional<ActualParameters::Band> read (float controlRate) noexcept;

private:
    Reader &pitch, &transpose, &width, &gain, &globalGain, &slope, &bump, &spread;
    const ActiveParameter& activeSwitch;
    std::optional<ActualParameters::Band> lastRead;
};
} // namespace kiv::band
