#pragma once

#include "core/dsp/Buffers.h"

namespace kiv
{
/** Delays one channel by a fixed number of samples, in place, and holds the samples that it has yet to give out.
    Audio thread only, once built.
*/
struct DryDelay
{
    explicit DryDelay (int delaySamples);

    /** Holds silence. */
    void clear() noexcept;

    /** Gives out what it held and holds the newest of these samples instead. */
    void process (std::span<Float> samples) noexcept;

    /** Holds the newest of these samples, as process would, and leaves them as they are. */
    void remember (std::span<const Float> samples) noexcept;

    /** What it holds, oldest first: the next samples that process would give out. */
    std::span<const Float> getHeld() noexcept;

private:
    DynArray<Float> held;
    size_t oldest = 0;
};
} // namespace kiv
