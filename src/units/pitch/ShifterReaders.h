#pragma once

#include "core/modulation/ReaderGroup.h"

namespace kiv::pitch
{
/** One shifter's view of the parameters. It reads the shared ones too, so that each shifter is modulated on its own.
    Audio thread, once it is built; any thread may ask a reader for its last value.
*/
struct ShifterReaders : ReaderGroup
{
    struct Values
    {
        float semitones, rate, windowSeconds, delaySeconds, delayRatio, detection;

        /** The shifter's own switch, inverted by the global one. */
        bool freeze;

        /** With the global gain added. */
        float gainDecibels;

        float feedback, spread, rotate;
    };

    /** They start inactive. */
    ShifterReaders (Document& document, size_t index);

    /** Keeps what it read last while nothing moves any of the readers. */
    Values read (float controlRate) noexcept;

    Reader &pitch, &rate, &delay, &delayRatio, &gain, &globalGain, &feedback, &window, &detection, &spread, &rotate,
        &globalFreeze, &freeze;

private:
    Values values {};
};
} // namespace kiv::pitch
