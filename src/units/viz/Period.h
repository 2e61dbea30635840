#pragma once

#include "units/viz/SlidingAutocorrelation.h"

namespace kiv::viz
{
/** The lag of the table's highest peak above 0, the earliest among equals, in decimated samples; 0 without one. */
float findPeriod (const SlidingAutocorrelation::Table&);
} // namespace kiv::viz
