#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

// What the pictures of a feedback path have in common.

namespace kiv
{
inline constexpr std::size_t maxEchoesShown = 511;

/** Rises steeply with the linear level, so that an echo stays visible for about as long as it is heard. */
inline float getEchoOpacity (float level) { return 1.0f - std::pow (1.0f - std::clamp (level, 0.0f, 1.0f), 9.0f); }
} // namespace kiv
