#pragma once

#include "units/play/Envelope.h"

namespace kiv::play
{
/** A voice's own fade, for starting and stopping in the middle of a pass. It advances with the distance played, and
    always turns round from the level that it has reached.
*/
struct VoiceRamp
{
    static VoiceRamp fadingIn (FixedPoint fadeLength) noexcept { return { 0, fadeLength, false }; }

    bool applies() const noexcept { return length > 0; }
    FixedPoint getRemaining() const noexcept { return length - position; }

    /** Before easing, from 0 to 1. */
    double getLevel() const noexcept
    {
        return applies() ? toSamples (fadesOut ? getRemaining() : position) / toSamples (length) : 1.0;
    }

    /** A fade-out that would end sooner is left alone. */
    void fadeOut (FixedPoint fadeLength) noexcept
    {
        if (! fadesOut || getRemaining() > fadeLength)
            *this = { toPosition ((1.0 - getLevel()) * toSamples (fadeLength)), fadeLength, true };
    }

    void fadeIn (FixedPoint fadeLength) noexcept
    {
        *this = { toPosition (getLevel() * toSamples (fadeLength)), fadeLength, false };
    }

    void advance (FixedPoint distance) noexcept
    {
        if (applies() && (position += distance) > length)
            *this = {};
    }

    FixedPoint position = 0, length = 0;
    bool fadesOut = false;
};
} // namespace kiv::play
