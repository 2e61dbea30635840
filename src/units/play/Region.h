#pragma once

#include "units/play/Envelope.h"

#include <juce_core/juce_core.h>

namespace kiv::play
{
/** The region in fractions of the source. One that would stick out keeps its length and moves inside. */
juce::Range<double> getRegionFractions (double position, double duration) noexcept;

/** The playback region and its fades, laid over a source. */
struct Region
{
    /** The real values of the parameters, except that the declick time is in samples. */
    struct Settings
    {
        float position = 0.5f, duration = 1.0f;
        float fade = 0.0f, declickSamples = 0.0f, slant = 0.0f, easing = 0.0f;
        int numSourceSamples = 0;

        bool operator== (const Settings&) const = default;
    };

    /** How many samples the interpolation reads from a position on. No window comes closer to the source's end. */
    static constexpr int interpolationSamples = 4;

    static Region from (const Settings&) noexcept;

    /** 0 is the region's start and 1 its end. */
    FixedPoint getPosition (float fraction) const noexcept { return toPosition (start + length * fraction); }

    /** In samples, without the fades. */
    double start = 0.0, length = 0.0;

    Window window;
    Envelope envelope;
};
} // namespace kiv::play
