#pragma once

#include "core/dsp/FixedPoint.h"
#include "units/play/Source.h"

namespace kiv::play
{
/** Reads the source at evenly spaced positions, on a cubic curve through four samples, and adds the values times their
    gains to its scratch blocks. Every position must lie between 0 and four samples before the end. Audio thread.
*/
void addResampled (Source&, FixedPoint position, FixedPoint step, const Block& gains, size_t firstOutput,
                   size_t count) noexcept;
} // namespace kiv::play
