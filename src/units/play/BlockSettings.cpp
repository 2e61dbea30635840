/*
 * Turns the parameters of one playhead, together with those it shares with the others, into plain
 * numbers for one block of audio. The constructor registers the readers with the group, and update
 * then reads them at the control rate into a BlockSettings. What update skips stays as an earlier
 * call left it, so the caller has to hand in the same BlockSettings again.
 */
#include "units/play/BlockSettings.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"
#include "units/play/Description.h"

namespace kiv::play
{
PlayheadReaders::PlayheadReaders (Document& unitDocument, size_t index)
    : ReaderGroup (unitDocument),
      start (add (ids::start[index])),
      pitch (add (ids::pitch[index])),
      gain (add (ids::gain[index])),
      globalGain (add (ids::globalGain)),
      rate (add (ids::rate)),
      position (add (ids::regionPosition)),
      duration (add (ids::regionDuration)),
      fade (add (ids::fade)),
      declick (add (ids::declick)),
      slant (add (ids::slant)),
      easing (add (ids::easing)),
      spread (add (ids::spread)),
      globalPlay (add (ids::globalPlay)),
      play (add (ids::play[index])),
      loop (add (ids::loop))
{
    setActive (false);
}

void PlayheadReaders::update (BlockSettings& block, const ProcessorSettings& settings, int numSourceSamples) noexcept
{
    // A new source changes the region while every reader stands still.
    if (isSettled() && lastRegionSettings && lastRegionSettings->numSourceSamples == numSourceSamples)
        return;

    const auto controlRate = settings.getControlRate();

    const Region::Settings region { .position = position.read (controlRate),
                                    .duration = duration.read (controlRate),
                                    .fade = fade.read (controlRate),
                                    .declickSamples = declick.read (controlRate) * settings.sampleRate,
                                    .slant = slant.read (controlRate),
                                    .easing = easing.read (controlRate),
                                    .numSourceSamples = numSourceSamples };

    // lastRegionSettings starts out empty and so differs from any region, which makes the first
    // call build one. Later on a region is built again only when one of these values has changed.
    if (region != lastRegionSettings)
    {
        lastRegionSettings = region;
        block.region = Region::from (region);
        block.declickLength = toFixedPoint (region.declickSamples);
    }

    block.start = start.read (controlRate);
    block.pitch = pitch.read (controlRate);
    // An octave up at a rate of -0.5 gives 2 * -0.5 = -1: nominal speed, in reverse.
    block.speed = semitonesToRatio (block.pitch) * rate.read (controlRate);
    block.gain = decibelsToGain (gain.read (controlRate) + globalGain.read (controlRate), silenceAt19Bits);
    block.spread = spread.read (controlRate);
    // Unequal means playing, so the global switch inverts the playhead's own: with both on, it is
    // paused.
    block.play = globalPlay.readBool (controlRate) != play.readBool (controlRate);
    block.loop = loop.readBool (controlRate);
}
} // namespace kiv::play
