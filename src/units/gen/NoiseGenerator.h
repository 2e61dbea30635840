#pragma once

#include "core/dsp/Lanes.h"
#include "core/dsp/Ramp.h"
#include "core/dsp/StateVariableFilter.h"

#include <cstdint>

namespace kiv::gen
{
/** White noise through a filter that morphs from a low-pass to a resonant band-pass. The same seed gives the same
 * noise. */
struct NoiseGenerator
{
    struct Task
    {
        NoiseGenerator* noise;

        /** In cycles per sample. */
        float frequency;

        /** The resonance follows the morph's target, and the blend of the two responses its ramp. */
        float morphTarget;
        const Ramp* morph;

        Block* output;
    };

    /** The frequency, in cycles per sample, is that at which the filter is warmed up. */
    NoiseGenerator (int seed, float normalisedFrequency) noexcept;

    /** Renders any number of generators for one block, four at a time: each filter waits on its last sample. */
    static void render (std::span<const Task>) noexcept;

private:
    /** Makes the white noise and blends the two responses at the morph. */
    static void filter (const Lanes<Task>&, InterleavedBlock& blend) noexcept;
    float nextWhite() noexcept;

    StateVariableFilter<> band;
    uint32_t state;
};
} // namespace kiv::gen
