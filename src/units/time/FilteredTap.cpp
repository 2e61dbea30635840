/*
 * Reads the tape through grains and filters the result, with up to four taps side by side in the
 * lanes of a Float4. In each block prepare must come first: it follows the active switch, moves
 * the fade and refreshes the state. render then takes only the taps for which prepare returned
 * true, reads all their grains, filters them into lane sums and writes those over the feedback and
 * wet blocks. The gains are ramps that are aimed in startBlock, run inside filter and are
 * concluded by finishBlock.
 */
#include "units/time/FilteredTap.h"

#include "core/dsp/Channels.h"
#include "core/dsp/Decibels.h"
#include "core/dsp/FastMath.h"
#include "core/dsp/Notes.h"
#include "units/time/Description.h"

namespace kiv::time
{
namespace
{
constexpr float fadeSeconds = 0.05f;
constexpr float minGrainLength = 2.0f;

/** A band so wide that it leaves the sound nearly as it is. */
constexpr float minQ = 0.005f;

/** The gains go half the way to their targets in each block. */
constexpr float rampSamples = 2 * blockSize;

// After the transpose, each vector holds four consecutive samples of one lane, so adding the four
// vectors gives four finished output samples at once. The destination is overwritten.
void sumLanes (const InterleavedBlock& source, Block& destination) noexcept
{
    for (size_t i = 0; i < source.size(); i += Float4::size)
    {
        auto a = source[i], b = source[i + 1], c = source[i + 2], d = source[i + 3];
        transpose (a, b, c, d);
        ((a + b) + (c + d)).store (&destination[i]);
    }
}
} // namespace

FilteredTap::Readers::Readers (Document& document, size_t tapIndex)
    : ReaderGroup (document),
      feedback (add (ids::feedback)),
      crossfadeTime (add (ids::crossfadeTime)),
      delay (add (ids::delay[tapIndex])),
      cutoff (add (ids::cutoff[tapIndex])),
      gain (add (ids::gain[tapIndex])),
      spread (add (ids::spread)),
      globalGain (add (ids::globalGain)),
      delayScale (add (ids::delayScale)),
      transposition (add (ids::transposition)),
      filterResonance (add (ids::filterResonance))
{
    setActive (false);
}

FilteredTap::FilteredTap (const ProcessorSettings& unitSettings, Document& document, size_t index,
                          std::span<DelayBuffer> delayLines)
    : activeParameter (document.getParameter<ActiveParameter> (ids::active[index])),
      settings (unitSettings),
      lines (delayLines),
      readers (document, index),
      grains (settings.sampleRate),
      channels (lines.size()),
      weights (lines.size()),
      readBuffers (lines.size())
{
}

bool FilteredTap::prepare (float& normalisationSum) noexcept
{
    // While no parameter moves, the switch and the state stay as they were.
    const auto settled = readers.isSettled();
    const auto active = settled ? wasActive : isActive();
    const auto switched = active != std::exchange (wasActive, active);

    if (switched)
        readers.setActive (active);

    // Tested before the clamp below, since only a level under 0 marks the end of the fade-out;
    // until then a tap that was switched off still plays.
    running = active || (running && level >= 0.0f);
    level = std::max (level, 0.0f);

    if (! running)
        return false;

    // While fading out, the tap keeps the state of its last active block.
    if (active && ! settled)
        state = readState();

    // A switch is only seen while the readers are not settled, so the state has just been read.
    // The jump makes the grains start from that delay instead of the one they had before the
    // pause.
    if (active && switched)
        grains.jumpTo (state.delay);

    // At 48 kHz a full fade takes 0.05 * 48000 = 2400 samples, whatever the block size.
    const auto levelStep = blockSize / (fadeSeconds * settings.sampleRate);
    level = active ? std::min (level + levelStep, 1.0f) : level - levelStep;

    // A resonant tap counts for less: with q at 3 it adds 0.5, without resonance about 1.
    normalisationSum += fastInverseSqrt (1.0f + state.q);
    return true;
}

FilteredTap::State FilteredTap::readState() noexcept
{
    const auto read = [rate = settings.getControlRate()] (ModulatedParameter::Reader& reader)
    { return reader.read (rate); };
    const auto sampleRate = settings.sampleRate;

    // Times become samples: a delay of 0.5 s at scale 2 and 48 kHz is 48000 samples, and a
    // crossfade time of 0 leaves grains of 2. minQ keeps q above 0, since startBlock and filter
    // divide by it.
    return {
        .feedback = read (readers.feedback),
        .grainLength = read (readers.crossfadeTime) * sampleRate + minGrainLength,
        .cyclesPerSample = noteToHertz (read (readers.cutoff) + read (readers.transposition)) / sampleRate,
        .delay = toFixedPoint (read (readers.delay) * read (readers.delayScale) * sampleRate),
        .gain = decibelsToGain (read (readers.gain) + read (readers.globalGain), silenceAt19Bits),
        .spread = read (readers.spread),
        .q = read (readers.filterResonance) + minQ,
    };
}

void FilteredTap::render (std::span<FilteredTap* const> taps, const TapeMotion& tape, std::span<Block> feedback,
                          std::span<Block> wet) noexcept
{
    for (auto* tap : taps)
        tap->grains.prefetch (tape, tap->lines);

    // The rank is the place among the running taps, not the tap's index, so switching one tap can
    // change the weights of others.
    for (size_t rank = 0; rank < taps.size(); ++rank)
        taps[rank]->startBlock (static_cast<int> (rank), static_cast<int> (taps.size()), tape);

    for (size_t firstChannel = 0; firstChannel < wet.size(); firstChannel += maxChannelsTogether)
    {
        const auto numChannels = std::min (wet.size() - firstChannel, maxChannelsTogether);
        std::array<InterleavedBlock, maxChannelsTogether> feedbackLanes, wetLanes;

        for (size_t first = 0; first < taps.size(); first += Float4::size)
        {
            const Lanes<FilteredTap*> lanes (taps.subspan (first));

            // The single-channel variant covers just one channel, so a leftover group must not
            // hold more; that is so while maxChannelsTogether is at most 2.
            if (numChannels == maxChannelsTogether)
                filter<maxChannelsTogether> (lanes, firstChannel, feedbackLanes, wetLanes);
            else
                filter<1> (lanes, firstChannel, feedbackLanes, wetLanes);
        }

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            sumLanes (feedbackLanes[channel], feedback[firstChannel + channel]);
            sumLanes (wetLanes[channel], wet[firstChannel + channel]);
        }
    }

    // This waits for the last channel group, because each call of filter starts from the ramps'
    // values at the beginning of the block.
    for (auto* tap : taps)
        tap->finishBlock();
}

void FilteredTap::clearFilters() noexcept
{
    for (auto& channel : channels)
        channel.filter = {};
}

void FilteredTap::startBlock (int rank, int numRunning, const TapeMotion& tape) noexcept
{
    grains.read (state.delay, state.grainLength, tape, lines, readBuffers);

    // The band's peak gain is q, so this makes the loop's peak gain the feedback setting.
    feedbackGain.aimAt (state.feedback / state.q, rampSamples);

    weights.update (rank, numRunning, state.spread);

    for (size_t channel = 0; channel < channels.size(); ++channel)
        channels[channel].gain.aimAt (weights[channel] * state.gain * level, rampSamples);
}

void FilteredTap::finishBlock() noexcept
{
    feedbackGain.finishBlock();

    for (auto& channel : channels)
        channel.gain.finishBlock();
}

template <size_t numChannels>
void FilteredTap::filter (Lanes<FilteredTap*> taps, size_t firstChannel,
                          std::span<InterleavedBlock, maxChannelsTogether> feedback,
                          std::span<InterleavedBlock, maxChannelsTogether> wet) noexcept
{
    using Filter = StateVariableFilter<Float4>;

    const auto damping = 1.0f / taps.gather ([] (auto* tap) { return tap->state.q; });
    const Filter::Coefficients coefficients (taps.gather ([] (auto* tap) { return tap->state.cyclesPerSample; }),
                                             damping);

    // Spare lanes repeat the last tap, which must be heard only once.
    const auto audible = whereLess (Float4 (0.0f, 1.0f, 2.0f, 3.0f), static_cast<float> (taps.size()), 1.0f, 0.0f);
    // The band peaks at q, so this brings the peak to 1 + q: at the lowest q of 0.005 the factor
    // is 201 and the peak 1.005.
    const auto makeUp = audible * (1.0f + damping);
    const auto feedbackSteps = audible * taps.gather ([] (auto* tap) { return tap->feedbackGain.step; });

    const auto stateOf = [] (size_t channel)
    {
        return [channel] (auto* tap) -> auto& { return tap->channels[channel].filter; };
    };

    Uncleared<std::array<InterleavedBlock, numChannels>> scratch;
    auto& inputs = scratch.blocks;
    std::array<Filter, numChannels> filters;
    std::array<Float4, numChannels> feedbackGains, wetGains, wetSteps;

    for (size_t c = 0; c < numChannels; ++c)
    {
        const auto channel = firstChannel + c;
        interleave (taps.each ([=] (const auto* tap) { return &tap->readBuffers[channel]; }), inputs[c]);
        filters[c] = taps.gatherFields<Filter> (stateOf (channel));
        feedbackGains[c] = audible * taps.gather ([] (auto* tap) { return tap->feedbackGain.value; });
        wetGains[c] = makeUp * taps.gather ([=] (auto* tap) { return tap->channels[channel].gain.value; });
        wetSteps[c] = makeUp * taps.gather ([=] (auto* tap) { return tap->channels[channel].gain.step; });
    }

    // The channels' filters are independent, so running them side by side keeps the recursions from waiting.
    for (size_t i = 0; i < blockSize; ++i)
    {
        for (size_t c = 0; c < numChannels; ++c)
        {
            const auto band = filters[c].process (inputs[c][i], coefficients).bandPass;
            // The gain steps before it is used, so the first sample is already one step into the
            // ramp. The feedback takes the band with its sign reversed, while the wet signal adds
            // it.
            feedback[c][i] -= (feedbackGains[c] += feedbackSteps) * band;
            wet[c][i] += (wetGains[c] += wetSteps[c]) * band;
        }
    }

    // Spare lanes write the last tap's state more than once, but they ran on the same input and
    // coefficients, so the values agree.
    for (size_t c = 0; c < numChannels; ++c)
        taps.scatterFields (filters[c], stateOf (firstChannel + c));
}
} // namespace kiv::time
