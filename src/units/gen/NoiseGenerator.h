#pragma once

#include "core/dsp/Ramp.h"
#include "core/dsp/StateVariableFilter.h"

#include <cstdint>

namespace kiv::gen
{
/** White noise through a filter that morphs from a low-pass to a resonant band-pass. The same seed gives the same
 * noise. */
struct NoiseGenerator
{
    /** The frequency, in cycles per sample, is that at which the filter is warmed up. */
    NoiseGenerator (int seed, float normalisedFrequency) noexcept;

    /** The resonance follows the morph's target, and the blend of the two responses its ramp. */
    void render (Block&, float normalisedFrequency, float morphTarget, const Ramp& morph) noexcept;

private:
    float nextWhite() noexcept;

    StateVariableFilter<> filter;
    uint32_t state;
};
} // namespace kiv::gen
