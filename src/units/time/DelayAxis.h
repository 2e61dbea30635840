#pragma once

#include "core/document/Document.h"
#include "units/time/Description.h"

namespace kiv::time
{
/** The seconds of tape that the taps can reach. Message thread. */
inline float getTapeSpan (const Document& document)
{
    return maxTapDelaySeconds * document.getParameter (ids::delayScale).getRealValue();
}

/** The time that those take to pass. It is 0 while the scale is 0 or the tape stands still: then there is no axis. */
inline float getRealTimeSpan (const Document& document)
{
    constexpr auto smallestUsable = 1.0e-12f;
    const auto tapeSpan = getTapeSpan (document);
    const auto speed = document.getParameter (ids::transportSpeed).getRealValue();

    return tapeSpan > smallestUsable && speed > smallestUsable ? tapeSpan / speed : 0.0f;
}
} // namespace kiv::time
