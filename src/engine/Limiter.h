#pragma once

#include "core/dsp/Buffers.h"

namespace kiv::common
{
/** Keeps all channels within full scale by one common gain, without latency. Audio thread only. */
struct Limiter
{
    explicit Limiter (float sampleRate);

    /** Switched off, it still finishes its release, so that the switch does not click. */
    void process (std::span<Block> channels, bool enabled) noexcept;

private:
    double nextGain (float peak) noexcept;

    /** Longer than half a cycle of the lowest notes, whose shape a release between two crests would bend. */
    static constexpr float holdSeconds = 0.025f;
    static constexpr float releaseSeconds = 0.1f;

    const int holdSamples;
    const double releaseCoefficient;
    int holdRemaining = 0;
    double gain = 1.0;
};
} // namespace kiv::common
