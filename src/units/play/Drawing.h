#pragma once

#include "widgets/graduations/GraduationComponent.h"

namespace kiv::play
{
/** What the region's edges are drawn with, from the overview down to the cursor field. In pixels. */
inline constexpr float edgeThickness = 2.0f, dashLength = 2.0f;

/** The graduation, in seconds, that lies over every waveform of the player. */
GraduationComponent::Settings makeTimeAxis();
} // namespace kiv::play
