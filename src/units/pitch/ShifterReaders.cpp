/*
 * Gathers one shifter's own parameters and the shared ones into a single set of values, read at
 * most once per block by PitchShifter.
 */
#include "units/pitch/ShifterReaders.h"

#include "units/pitch/Description.h"

namespace kiv::pitch
{
ShifterReaders::ShifterReaders (Document& document, size_t index)
    : ReaderGroup (document),
      pitch (add (ids::pitch[index])),
      rate (add (ids::rate)),
      delay (add (ids::delay[index])),
      delayRatio (add (ids::delayRatio)),
      gain (add (ids::gain[index])),
      globalGain (add (ids::globalGain)),
      feedback (add (ids::feedback)),
      window (add (ids::window)),
      detection (add (ids::detection)),
      spread (add (ids::spread)),
      rotate (add (ids::rotate)),
      globalFreeze (add (ids::globalFreeze)),
      freeze (add (ids::freeze[index]))
{
    // Matches the shifter's initial state of being switched off; PitchShifter::prepare calls
    // setActive only when the switch changes.
    setActive (false);
}

ShifterReaders::Values ShifterReaders::read (float controlRate) noexcept
{
    // Once settled, the stored values are still current, so the readers need not be run.
    if (isSettled())
        return values;

    // Freeze is an exclusive or: with both switches on, the shifter is not frozen. The gains add
    // up in decibels, so -6 and 3 give -3.
    values = { .semitones = pitch.read (controlRate),
               .rate = rate.read (controlRate),
               .windowSeconds = window.read (controlRate),
               .delaySeconds = delay.read (controlRate),
               .delayRatio = delayRatio.read (controlRate),
               .detection = detection.read (controlRate),
               .freeze = globalFreeze.readBool (controlRate) != freeze.readBool (controlRate),
               .gainDecibels = gain.read (controlRate) + globalGain.read (controlRate),
               .feedback = feedback.read (controlRate),
               .spread = spread.read (controlRate),
               .rotate = rotate.read (controlRate) };
    return values;
}
} // namespace kiv::pitch
