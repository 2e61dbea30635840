/*
 * Gathers the parameters into the engine's input, once per control step for audio and on demand
 * for previews.
 */
#include "modulations/peak/Processor.h"

namespace kiv::peak
{
Settings Readers::read (float rate) noexcept
{
    // The values are matched by position and most are floats, so a swapped pair would still
    // compile: keep the order of ParameterValues. The rate also serves as steps per second, which
    // makes one step of the engine one control value.
    return { { trigger.readBool (rate), time.read (rate), slant.read (rate), amplitude.read (rate), delay.read (rate),
               repeats.read (rate), ease.read (rate), hold.readBool (rate), chance.read (rate),
               infiniteRepeat.readBool (rate) },
             rate };
}

ParameterValues Readers::getParameterValues() const noexcept
{
    return { getSetting (trigger) > 0.0f, getSetting (time),
             getSetting (slant),          getSetting (amplitude),
             getSetting (delay),          getSetting (repeats),
             getSetting (ease),           getSetting (hold) > 0.0f,
             getSetting (chance),         getSetting (infiniteRepeat) > 0.0f };
}
} // namespace kiv::peak
