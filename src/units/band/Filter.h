#pragma once

#include "units/band/BinGains.h"

namespace kiv::band
{
/** Filters one channel in the frequency domain. Audio thread, once it is built. */
struct Filter
{
    Filter (float sampleRate, size_t channelIndex);

    /** Whether the next block will use the gains. */
    bool isFrameDue() const noexcept { return overlapAdd.isFrameDue(); }

    void process (Block& block, const BinGains& gains) noexcept;

    /** Forgets what it has heard, and fades the coming input in. */
    void reset() noexcept;

private:
    void fadeIn (Block& block) noexcept;

    static constexpr float fadeSeconds = 0.02f;

    const size_t channel;
    const float fadeStep;
    float fadeLevel = 0.0f;
    WeightedOverlapAddFft overlapAdd;
};
} // namespace kiv::band
