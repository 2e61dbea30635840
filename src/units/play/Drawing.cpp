/*
 * Builds the settings of a horizontal time axis whose labels are formatted from seconds.
 */
#include "units/play/Drawing.h"

#include "core/text/Formatting.h"
#include "widgets/voices/Axes.h"

namespace kiv::play
{
GraduationComponent::Settings makeTimeAxis()
{
    return axes::horizontal ({ 1, 5, 10 }, 100.0f, [] (float seconds) { return formatTimeWithUnits (seconds, 0.0f); });
}
} // namespace kiv::play
