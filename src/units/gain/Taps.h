#pragma once

#include "core/dsp/DelayBuffer.h"
#include "core/dsp/Ramp.h"

// Both read one sample for each of the block that was written last, at a delay that moves through the block, and
// silence first what the ring forgot where they read.

namespace kiv::gain
{
/** The most by which a tap reads further back than its delay. */
inline constexpr int tapReachSamples = blockSize + 8;

/** Six-point interpolation, three samples later than the delay. */
Block readDirectTap (DelayBuffer& ring, const Ramp& delaySamples) noexcept;

/** Linear interpolation, one sample later than the delay times the ratio. */
Block readReflectionTap (DelayBuffer& ring, const Ramp& delaySamples, float ratio) noexcept;
} // namespace kiv::gain
