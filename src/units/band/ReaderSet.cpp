#include "units/band/ReaderSet.h"

namespace kiv::band
{
ReaderSet::ReaderSet (Document& document, size_t index)
    : pitch (document, ids::pitch[index]),
      transpose (document, ids::transpose),
      width (document, ids::width[index]),
      gain (document, ids::gain[index]),
      globalGain (document, ids::globalGain),
      slope (document, ids::slope),
      bump (document, ids::bump),
      spread (document, ids::spread),
      activeSwitch (document.getParameter<ActiveParameter> (ids::active[index]))
{
    setActive (false);
}

std::optional<ActualParameters::Band> ReaderSet::read (float controlRate) noexcept
{
    if (activeSwitch.isOn() != active)
        setActive (! active);

    if (! active)
        return {};

    return ActualParameters::Band { .pitch = pitch.read (controlRate) + transpose.read (controlRate),
                                    .width = width.read (controlRate),
                                    .gain = gain.read (controlRate) + globalGain.read (controlRate),
                                    .slope = slope.read (controlRate),
                                    .bump = bump.read (controlRate),
                                    .spread = spread.read (controlRate) };
}

void ReaderSet::setActive (bool shouldBeActive) noexcept
{
    active = shouldBeActive;

    for (auto* reader : { &pitch, &transpose, &width, &gain, &globalGain, &slope, &bump, &spread })
        reader->setActive (active);
}
} // namespace kiv::band
