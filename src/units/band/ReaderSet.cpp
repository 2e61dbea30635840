/*
 * Gathers one band's values for a frame: its own pitch, width and gain, together with the settings
 * that all bands share. While the group is settled, read() repeats its stored result; otherwise it
 * follows the band's switch and reads the values afresh.
 */
#include "units/band/ReaderSet.h"

namespace kiv::band
{
ReaderSet::ReaderSet (Document& document, size_t index)
    : ReaderGroup (document),
      pitch (add (ids::pitch[index])),
      transpose (add (ids::transpose)),
      width (add (ids::width[index])),
      gain (add (ids::gain[index])),
      globalGain (add (ids::globalGain)),
      slope (add (ids::slope)),
      bump (add (ids::bump)),
      spread (add (ids::spread)),
      activeSwitch (document.getParameter<ActiveParameter> (ids::active[index]))
{
    // A new set starts inactive, and read() activates it once it finds the switch on.
    setActive (false);
}

std::optional<ActualParameters::Band> ReaderSet::read (float controlRate) noexcept
{
    // While no parameter moves, the switch and the values stay as they were.
    if (isSettled())
        return lastRead;

    const auto on = activeSwitch.isOn();
    setActive (on);

    // The empty result is stored too, so that a settled group goes on reporting the band as off.
    if (! on)
        return lastRead = std::nullopt;

    // Transposition and global gain are added to what the band's own readers return, and the sums
    // are not held to the parameters' ranges: a pitch of 138 transposed by 48 gives 186.
    return lastRead = ActualParameters::Band { .pitch = pitch.read (controlRate) + transpose.read (controlRate),
                                               .width = width.read (controlRate),
                                               .gain = gain.read (controlRate) + globalGain.read (controlRate),
                                               .slope = slope.read (controlRate),
                                               .bump = bump.read (controlRate),
                                               .spread = spread.read (controlRate) };
}
} // namespace kiv::band
