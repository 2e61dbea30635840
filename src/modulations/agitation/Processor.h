/*
 * Ties the source's parameters to an engine for the audio thread and to plain settings for
 * previews, with Readers holding one reader per signal parameter and PolyadicProcessor taking both
 * types.
 */
#pragma once

#include "core/modulation/PolyadicProcessor.h"
#include "core/modulation/ReaderGroup.h"
#include "modulations/agitation/Description.h"
#include "modulations/agitation/Engine.h"

namespace kiv::agitation
{
struct Readers : ReaderGroup
{
    using ReaderGroup::ReaderGroup;

    /** Audio thread. */
    Settings read (float controlRate) noexcept;

    /** Running, and with neither smoothing nor modulation. */
    Settings makeSettings (float stepsPerSecond) const noexcept;
    // The engine draws its first targets in its constructor, so it needs settings as well as a
    // seed.
    Engine makeEngine (float controlRate, std::uint32_t seed) const noexcept;

private:
    Reader& freq = add (ids::freq);
    Reader& amp = add (ids::amp);
    Reader& ease = add (ids::ease);
    Reader& periodicity = add (ids::periodicity);
    Reader& slant = add (ids::slant);
    Reader& jitter = add (ids::jitter);
    Reader& run = add (ids::run);
};

struct Processor final : PolyadicProcessor<Readers, Engine>
{
    using Settings = agitation::Settings;

    // The polyadic switch goes to the base by id and has no reader above.
    Processor (ProcessorSettings settings, Document& sourceDocument)
        : PolyadicProcessor (settings, sourceDocument, ids::polyadic)
    {
    }

    /** For previews. Message thread. */
    Settings makeSettings (float stepsPerSecond) const noexcept { return getReaders().makeSettings (stepsPerSecond); }
};
} // namespace kiv::agitation
