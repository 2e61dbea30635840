/*
 * Gathers reader values into engine settings, for the audio thread or a preview.
 */
#include "modulations/agitation/Processor.h"

namespace kiv::agitation
{
Settings Readers::read (float rate) noexcept
{
    // The inner braces fill ParameterValues by position, so this follows the order of its fields,
    // not that of the readers.
    return { { amp.read (rate), freq.read (rate), ease.read (rate), periodicity.read (rate), slant.read (rate),
               jitter.read (rate), run.readBool (rate) },
             rate };
}

Settings Readers::makeSettings (float stepsPerSecond) const noexcept
{
    return { { getSetting (amp), getSetting (freq), getSetting (ease), getSetting (periodicity), getSetting (slant),
               getSetting (jitter), true },
             stepsPerSecond };
}

Engine Readers::makeEngine (float controlRate, std::uint32_t seed) const noexcept
{
    return { seed, makeSettings (controlRate) };
}
} // namespace kiv::agitation
