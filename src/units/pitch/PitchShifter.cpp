/*
 * Records the input, mixed with feedback, into one ring per channel and plays it back as
 * overlapping grains. In each block prepare decides whether the shifter runs. The process method
 * then records unless frozen, reads the parameters, starts a grain if one is due and renders, in
 * that order, since the similarity search and the grains both rely on the block just recorded. A
 * switch-off or a clear request only stops new grains from starting; windDown acts once the newest
 * one has ended.
 */
#include "units/pitch/PitchShifter.h"

#include "core/Random.h"
#include "core/dsp/Channels.h"
#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"
#include "units/pitch/Description.h"

namespace kiv::pitch
{
namespace
{
constexpr double maxDelaySeconds = 10.0;
constexpr double rampSeconds = 0.01;
constexpr double resyncSeconds = 0.02;
constexpr float scopeRateHz = 30.0f;
constexpr int scopeLevels = 12;

/** First grains start at random within this time, so that the shifters do not pulse together. */
constexpr uint32_t staggerSamples = 8192;

/** What one shifter erases in one block, over all its channels. */
constexpr int clearSliceSamples = 16384;

int toSamples (double seconds, const ProcessorSettings& settings)
{
    return static_cast<int> (seconds * settings.sampleRate);
}
} // namespace

// The scope is declared ahead of the settings member, which is not yet set when the scope is
// built, hence the use of the argument.
PitchShifter::PitchShifter (const ProcessorSettings& unitSettings, Document& document, size_t index)
    : readers (document, index),
      scope (unitSettings.sampleRate, 1, toSamples (maxDelaySeconds, unitSettings), scopeLevels,
             SimilarityDetector::getSampleRing (toSamples (maxDelaySeconds, unitSettings))),
      settings (unitSettings),
      maxDelaySamples (toSamples (maxDelaySeconds, settings)),
      resyncSamples (toSamples (resyncSeconds, settings)),
      scopePeriodSamples (std::max (static_cast<int> (settings.sampleRate / scopeRateHz), blockSize)),
      rampSamples (static_cast<float> (std::max (toSamples (rampSeconds, settings), blockSize))),
      activeSwitch (document.getParameter<ActiveParameter> (ids::active[index])),
      input (settings.numInputs, rampSamples),
      rings (static_cast<size_t> (settings.numInputs),
             DelayBuffer (maxDelaySamples + resyncSamples, GrainPlayer::ringSpan)),
      detector (scope.getPyramid (0)),
      grains (maxDelaySamples),
      rendered (rings.size()),
      samplesToNextGrain (static_cast<int> (nextRandom() % staggerSamples))
{
}

bool PitchShifter::prepare() noexcept
{
    if (activeSwitch.isOn() != switchedOn)
    {
        switchedOn = ! switchedOn;
        readers.setActive (switchedOn);
        // Switching off does not end the run: the newest grain may still be sounding, and windDown
        // clears this flag after it.
        running = running || switchedOn;
    }

    // Not left until it is switched on, when it would miss the start of its input.
    if (! running && clearRequested)
        clearSlice();

    return running;
}

void PitchShifter::process (std::span<const Block> inputs, std::span<Block> outputs, int rank, int numRunning) noexcept
{
    if (clearedSlots > 0)
    {
        clearSlice();
        return;
    }

    if (! frozen)
        record (inputs);

    // Frozen blocks leave a gap in the recording, so the next block recorded has to resync first.
    needsResync = frozen;

    if (switchedOn && ! clearRequested)
        readParameters (rank, numRunning);
    else if (! grains.isNewestSounding())
        windDown();

    render (outputs);
}

void PitchShifter::reset() noexcept
{
    grains.stopNewest();
    samplesToNextGrain = 0;
    needsResync = true;
}

// Needs no slices: the rings only forget here, and GrainPlayer has them silence what was forgotten
// before it reads.
void PitchShifter::clearAudio() noexcept
{
    grains.stopBoth();
    input.dropFeedback();
    scope.clear();

    for (auto& ring : rings)
        ring.forget();

    // A sliced erasure under way is done too.
    clearedSlots = 0;
    clearRequested = false;
    samplesToNextGrain = 0;
    needsResync = true;
}

void PitchShifter::record (std::span<const Block> inputs) noexcept
{
    if (needsResync)
    {
        for (auto& ring : rings)
            ring.startResync (resyncSamples);

        // Without this, the grain fading out would jump to sound 20 ms away, which is 960 samples
        // at 48 kHz.
        grains.followResync (resyncSamples);
    }

    const auto blocks = input.mix (inputs);
    Block mono {};

    for (size_t channel = 0; channel < rings.size(); ++channel)
    {
        rings[channel].write (blocks[channel]);

        for (size_t i = 0; i < blockSize; ++i)
            mono[i] += blocks[channel][i];
    }

    // The similarity search reads the scope's samples.
    showInScope (mono);
}

void PitchShifter::showInScope (const Block& mono) noexcept
{
    scope.append (0, mono);
    samplesSinceScope += blockSize;

    if (samplesSinceScope > scopePeriodSamples)
    {
        // One subtraction is enough, as the period is at least a block. With a period of 1600 and
        // blocks of 64, the 26th block reaches 1664 and leaves 64.
        samplesSinceScope -= scopePeriodSamples;
        scope.publish (samplesSinceScope * fixedOne);
    }
}

void PitchShifter::readParameters (int rank, int numRunning) noexcept
{
    const auto values = readers.read (settings.getControlRate());

    outputGain = decibelsToGain (values.gainDecibels, silenceAt19Bits);
    input.setFeedback (values.feedback, values.rotate);
    input.setSpread (values.spread, rank, numRunning);

    // A half window is at least a block long, so no more than one grain starts per block and the
    // count never falls below 0. With blocks of 64, a grain due at sample 10 with a half length of
    // 1000 leaves 1010 - 64 = 946.
    if (samplesToNextGrain < blockSize)
        startGrain (values);

    samplesToNextGrain -= blockSize;
}

void PitchShifter::startGrain (const Readers::Values& values) noexcept
{
    const GrainPair::Grain grain {
        .playbackRate = semitonesToRatio (values.semitones) * values.rate,
        .halfLengthSamples = std::max (static_cast<int> (values.windowSeconds * 0.5f * settings.sampleRate), blockSize),
        .delaySamples = values.delaySeconds * settings.sampleRate * values.delayRatio,
        .searchRangeSamples = static_cast<int> (values.detection * SimilarityDetector::maxRangeSamples),
        .frozen = values.freeze
    };

    // Passes the freeze that was in force until now, so it has to come before the exchange below.
    grains.start (grain, samplesToNextGrain, frozen, detector);
    samplesToNextGrain += grain.halfLengthSamples;

    if (frozen.exchange (grain.frozen) != grain.frozen)
        frozenNotifier.notify();
}

void PitchShifter::windDown() noexcept
{
    reset();

    if (clearRequested)
        clearSlice();
    else
        running = false;
}

void PitchShifter::clearSlice() noexcept
{
    // An idle shifter gets here from prepare without passing through windDown, so the first slice
    // does the silencing itself.
    if (clearedSlots == 0)
    {
        grains.stopBoth();
        input.dropFeedback();
        scope.clear();
    }

    // The channels share the work: with two inputs, each ring gets 8192 slots per call, unless a
    // block is longer.
    const auto numSlots = std::max (clearSliceSamples / settings.numInputs, blockSize);

    for (auto& ring : rings)
        ring.clear (clearedSlots, numSlots);

    clearedSlots += numSlots;

    // Nothing is recorded meanwhile, so this answers the requests made since the first slice too.
    if (clearedSlots >= rings.front().getLength())
    {
        clearedSlots = 0;
        clearRequested = false;
    }
}

void PitchShifter::render (std::span<Block> outputs) noexcept
{
    grains.render (rings, rendered);
    // Taken before the output gain, which therefore does not change how quickly the repeats die
    // away.
    input.feedBack (rendered);
    gainRamp.aimAt (outputGain, rampSamples);

    // Each channel runs through a copy of the ramp, so that all get the same gain curve; the
    // original advances once, after the loop.
    for (size_t channel = 0; channel < rendered.size(); ++channel)
        Ramp { gainRamp }.addMultiplied (rendered[channel], outputs[channel]);

    gainRamp.finishBlock();
}
} // namespace kiv::pitch
