#include "units/pitch/ShifterReaders.h"

#include "units/pitch/Description.h"

namespace kiv::pitch
{
ShifterReaders::ShifterReaders (Document& document, size_t index)
    : pitch (document, ids::pitch[index]),
      rate (document, ids::rate),
      delay (document, ids::delay[index]),
      delayRatio (document, ids::delayRatio),
      gain (document, ids::gain[index]),
      globalGain (document, ids::globalGain),
      feedback (document, ids::feedback),
      window (document, ids::window),
      detection (document, ids::detection),
      spread (document, ids::spread),
      rotate (document, ids::rotate),
      globalFreeze (document, ids::globalFreeze),
      freeze (document, ids::freeze[index])
{
    setActive (false);
}

void ShifterReaders::setActive (bool shouldBeActive) noexcept
{
    for (auto* reader : { &pitch, &rate, &delay, &delayRatio, &gain, &globalGain, &feedback, &window, &detection,
                          &spread, &rotate, &globalFreeze, &freeze })
        reader->setActive (shouldBeActive);
}

ShifterReaders::Values ShifterReaders::read (float controlRate) noexcept
{
    return { .semitones = pitch.read (controlRate),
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
}
} // namespace kiv::pitch
