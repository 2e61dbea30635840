#pragma once

#include <juce_core/juce_core.h>

namespace kiv
{
/** How far the decimal form of a range's end may lie outside the range. */
inline constexpr double storedValueTolerance = 1.0e-4;

/** A real value as patches hold it: the shortest decimal that gives the same float back, so 0.1 rather than
 * 0.10000000149. */
juce::var toStoredValue (float realValue);
} // namespace kiv
