/*
 * Takes the gain of a pass from whichever of its two fades has progressed less.
 */
#include "units/play/Envelope.h"

#include <algorithm>
#include <cmath>

namespace kiv::play
{
float Envelope::getGain (FixedPoint offset) const noexcept
{
    if (offset < 0 || offset > windowLength)
        return 0.0f;

    // A fade of 0 is never divided by, since no distance is below 0 here.
    const auto progress = [] (FixedPoint distance, FixedPoint fade)
    { return distance < fade ? static_cast<float> (toSamples (distance) / toSamples (fade)) : 1.0f; };

    const auto eased =
        std::pow (std::min (progress (offset, fadeIn), progress (windowLength - offset, fadeOut)), easingExponent);

    // Halfway through a fade at exponent 1 this gives 1.5 * 0.5 = 0.75.
    return (2.0f - eased) * eased;
}
} // namespace kiv::play
