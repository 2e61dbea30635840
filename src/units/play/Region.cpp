/*
 * Turns the region's parameters into a playback window and an envelope. The region is first laid
 * inside the source, then widened by its fades and the declick, and the result is fitted into the
 * source again by moving it and, if it is too long, shrinking it. Region::from runs these steps in
 * order; start and length keep the plain region, while window and envelope hold the fitted result.
 */
#include "units/play/Region.h"

namespace kiv::play
{
namespace
{
/** A window and its fades, in samples. */
struct Outline
{
    double start, end, fadeIn, fadeOut;
};

juce::Range<double> fitInto (double start, double length, double limit) noexcept
{
    // The length goes first, or the upper bound for the start could be negative. Position 0.9 with
    // duration 0.4 asks for 0.7 to 1.1 and gets 0.6 to 1.0.
    length = std::clamp (length, 0.0, limit);
    return juce::Range<double>::withStartAndLength (std::clamp (start, 0.0, limit - length), length);
}

/** With no slant the region's edges lie in the middle of the fades; with full slant one fade takes the whole window. */
Outline addFades (const Region& region, double fade, double slant) noexcept
{
    const auto half = fade / 2.0;
    const auto before = half * (1.0 + slant), after = half * (1.0 - slant);
    const auto earliestPeak = std::max (slant, 0.0), latestPeak = std::min (1.0 + slant, 1.0);

    // A fade of 0.2 without slant gives a window from -0.1 to 1.1 with two fades of 0.2. With
    // slant 1 it runs from -0.2 to 1.0, and the fade-in takes all 1.2 of it.
    const auto fadeInEnd = latestPeak * half + (1.0 - half) * earliestPeak;
    const auto fadeOutStart = earliestPeak * half + (1.0 - half) * latestPeak;

    return { .start = region.start - before * region.length,
             .end = region.start + (1.0 + after) * region.length,
             .fadeIn = (fadeInEnd + before) * region.length,
             .fadeOut = (1.0 + after - fadeOutStart) * region.length };
}

Outline addDeclick (const Outline& outline, double declick) noexcept
{
    // A fade that is too short grows equally to both sides of its middle: from 0 to 100 samples,
    // the window starts 50 earlier and the fade reaches 50 further in.
    const auto fadeIn = std::max (outline.fadeIn, declick), fadeOut = std::max (outline.fadeOut, declick);

    return { outline.start - (fadeIn - outline.fadeIn) / 2.0, outline.end + (fadeOut - outline.fadeOut) / 2.0, fadeIn,
             fadeOut };
}

float getEasingExponent (float easing) noexcept
{
    // Easing 0 gives the exponent 1 and 0.5 gives 7. At 1 the divisor would be zero, hence the
    // infinity.
    const auto bent = (2.0f - easing) * easing;
    return bent < 1.0f ? (1.0f + bent) / (1.0f - bent) : std::numeric_limits<float>::infinity();
}
} // namespace

juce::Range<double> getRegionFractions (double position, double duration) noexcept
{
    return fitInto (position - duration / 2.0, duration, 1.0);
}

Region Region::from (const Settings& settings) noexcept
{
    const auto numSamples = static_cast<double> (settings.numSourceSamples);
    const auto fractions = getRegionFractions (settings.position, settings.duration);

    Region region;
    region.start = fractions.getStart() * numSamples;
    region.length = fractions.getLength() * numSamples;

    const auto outline = addDeclick (addFades (region, settings.fade, settings.slant), settings.declickSamples);
    const auto wantedLength = outline.end - outline.start;
    const auto fitted = fitInto (outline.start, wantedLength, numSamples);
    // Shrinks loop and fades alike. A whole source of 1000 samples with a fade of 0.2 wants 1200,
    // so the loop becomes about 833 and each fade 167.
    const auto scale = wantedLength > numSamples ? numSamples / wantedLength : 1.0;
    // A source shorter than the interpolation's reach gets an empty window at 0.
    const auto lastReadable = std::max (numSamples - interpolationSamples, 0.0);

    region.window = { toPosition (std::min (fitted.getStart(), lastReadable)),
                      toPosition (std::min (fitted.getEnd(), lastReadable)) };

    region.envelope = { .windowLength = region.window.getLength(),
                        .loopLength = std::min (toPosition (region.length * scale), region.window.getLength()),
                        .fadeIn = toPosition (outline.fadeIn * scale),
                        .fadeOut = toPosition (outline.fadeOut * scale),
                        .easingExponent = getEasingExponent (settings.easing) };
    return region;
}
} // namespace kiv::play
