/*
 * Connects the control source's parameters to its engine: Readers supplies each step's settings,
 * and Processor exposes the plain values a preview starts from.
 */
#pragma once

#include "core/modulation/PolyadicProcessor.h"
#include "core/modulation/ReaderGroup.h"
#include "modulations/control/Description.h"
#include "modulations/control/Engine.h"

namespace kiv::control
{
struct Readers : ReaderGroup
{
    using ReaderGroup::ReaderGroup;

    /** Audio thread. */
    Settings read (float controlRate) noexcept;

    // Returns values, not Settings, because a preview picks its time span from them before it has
    // a step rate.
    ParameterValues getParameterValues() const noexcept;
    // The seed is unused, as this engine draws nothing at random.
    static Engine makeEngine (float controlRate, std::uint32_t) { return Engine (controlRate); }

private:
    Reader& amp = add (ids::amp);
    Reader& delay = add (ids::delay);
    Reader& smooth = add (ids::smooth);
    Reader& skew = add (ids::skew);
    Reader& loop = add (ids::loop);
    Reader& run = add (ids::run);
};

struct Processor final : PolyadicProcessor<Readers, Engine>
{
    using ParameterValues = control::ParameterValues;

    Processor (ProcessorSettings settings, Document& sourceDocument)
        : PolyadicProcessor (settings, sourceDocument, ids::polyadic)
    {
    }

    /** For previews: with neither smoothing nor modulation. Message thread. */
    ParameterValues getParameterValues() const noexcept { return getReaders().getParameterValues(); }
};
} // namespace kiv::control
