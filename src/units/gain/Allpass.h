#pragma once

#include "core/dsp/Buffers.h"

namespace kiv::gain
{
/** A Schroeder allpass whose loop is one sample longer than the whole part of its length. Audio thread only. */
struct Allpass
{
    explicit Allpass (float lengthSamples) : loop (static_cast<size_t> (lengthSamples) + 1) {}

    void process (Block& block) noexcept;
    void clear() noexcept;

private:
    static constexpr float gain = 0.6f;

    DynArray<float> loop;
    size_t position = 0;
};
} // namespace kiv::gain
