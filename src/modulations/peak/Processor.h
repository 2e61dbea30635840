/*
 * Connects the envelope to its parameters. Readers holds a reader for each parameter, makes the
 * engines and produces the Settings that drive them; Processor passes Readers and Engine to the
 * polyadic base. Parameter values reach an engine only through Settings, so it keeps nothing but
 * its running state.
 */
#pragma once

#include "core/modulation/PolyadicProcessor.h"
#include "core/modulation/ReaderGroup.h"
#include "modulations/peak/Description.h"
#include "modulations/peak/Engine.h"

namespace kiv::peak
{
struct Readers : ReaderGroup
{
    using ReaderGroup::ReaderGroup;

    /** Audio thread. */
    Settings read (float controlRate) noexcept;

    ParameterValues getParameterValues() const noexcept;
    // The rate is not needed, since an engine counts in steps and read has already worked the rate
    // into Settings.
    static Engine makeEngine (float, std::uint32_t seed) noexcept { return Engine (seed); }

private:
    // Members initialise in declaration order, so this is also the order in which the readers join
    // the group.
    Reader& trigger = add (ids::trigger);
    Reader& time = add (ids::time);
    Reader& slant = add (ids::slant);
    Reader& amplitude = add (ids::amplitude);
    Reader& delay = add (ids::delay);
    Reader& repeats = add (ids::repeats);
    Reader& ease = add (ids::ease);
    Reader& hold = add (ids::hold);
    Reader& chance = add (ids::chance);
    Reader& infiniteRepeat = add (ids::infiniteRepeat);
};

struct Processor final : PolyadicProcessor<Readers, Engine>
{
    using Settings = peak::Settings;

    Processor (ProcessorSettings settings, Document& sourceDocument)
        : PolyadicProcessor (settings, sourceDocument, ids::polyadic)
    {
    }

    /** For previews: with neither smoothing nor modulation. Message thread. */
    ParameterValues getParameterValues() const noexcept { return getReaders().getParameterValues(); }
};
} // namespace kiv::peak
