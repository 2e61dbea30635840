/*
 * Gathers reader values for the engine, as settings for one step on the audio thread or as plain
 * values for a preview.
 */
#include "modulations/control/Processor.h"

namespace kiv::control
{
Settings Readers::read (float rate) noexcept
{
    return { { amp.read (rate), delay.read (rate), smooth.read (rate), skew.read (rate), loop.read (rate),
               run.readBool (rate) },
             rate };
}

ParameterValues Readers::getParameterValues() const noexcept
{
    return { getSetting (amp),  getSetting (delay), getSetting (smooth),
             getSetting (skew), getSetting (loop),  getSetting (run) > 0.0f };
}
} // namespace kiv::control
