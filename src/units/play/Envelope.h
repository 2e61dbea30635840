#pragma once

#include "core/dsp/FixedPoint.h"

namespace kiv::play
{
constexpr double toSamples (FixedPoint position) noexcept { return static_cast<double> (position) * 0x1p-32; }

/** Unlike a float, a double still tells the samples of a long file apart. */
constexpr FixedPoint toPosition (double samples) noexcept { return static_cast<FixedPoint> (samples * 0x1p32); }

/** The stretch of the source that one pass covers: the region with its fades. Both ends belong to it. */
struct Window
{
    FixedPoint start = 0, end = 0;

    FixedPoint getLength() const noexcept { return end - start; }
    bool contains (FixedPoint position) const noexcept { return start <= position && position <= end; }

    bool operator== (const Window&) const = default;
};

/** The loudness of one pass through a window. The lengths may be in any one unit, so a display can use pixels. */
struct Envelope
{
    FixedPoint windowLength = 0;

    /** The distance from the start of one pass to the start of the next. */
    FixedPoint loopLength = 0;

    FixedPoint fadeIn = 0, fadeOut = 0;

    /** From 1, a gentle fade, to infinity, a step. */
    float easingExponent = 1.0f;

    /** At this distance from the window's start; 0 outside the window. */
    float getGain (FixedPoint offset) const noexcept;

    /** For how long two passes sound together. */
    FixedPoint getOverlap() const noexcept { return windowLength - loopLength; }

    /** Whether a pass sounds alone at this distance from the window's start. */
    bool isBetweenOverlaps (FixedPoint offset) const noexcept { return getOverlap() <= offset && offset <= loopLength; }

    bool operator== (const Envelope&) const = default;
};
} // namespace kiv::play
