/*
 * Runs the wet path once per block in two halves: record writes the input plus the feedback to the
 * tape, then play lets the running taps read it and makes the wet output and the next feedback.
 * The feedback buffer carries sound between blocks, so what a tap feeds back reaches the tape one
 * block later. processingLock keeps clear, on the message thread, apart from the audio thread,
 * which only tries the lock and plays silence when it fails.
 */
#include "units/time/Delay.h"

#include "core/MakeArray.h"
#include "core/dsp/Channels.h"
#include "core/dsp/FastMath.h"

namespace kiv::time
{
namespace
{
constexpr float guardSeconds = 0.02f;
constexpr int numScopeLevels = 14;
constexpr float minNormalisationSum = 1.0e-8f;

int getGuardLength (float sampleRate) { return static_cast<int> (guardSeconds * sampleRate); }

int getLineLength (float sampleRate)
{
    constexpr int readMargin = 2 * blockSize + 3;
    // The longest delay is 1.5 s * 8 = 12 s, so at 48 kHz the line holds 576000 samples besides
    // the guard and the margin.
    return getGuardLength (sampleRate) + static_cast<int> (std::ceil (maxTapDelaySeconds * maxDelayScale * sampleRate))
           + readMargin;
}

/** A rational stand-in for tanh, which reaches 1 at 3. */
Float4 softClip (Float4 x) noexcept
{
    // Without the clamp the quotient would grow past 1 again: at 6 it is 378 / 351, about 1.08.
    x = min (max (x, -3.0f), 3.0f);
    return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}
} // namespace

Delay::Delay (const ProcessorSettings& settings, Document& document)
    : scopes (settings.sampleRate, settings.numInputs, getLineLength (settings.sampleRate), numScopeLevels),
      guardLength (getGuardLength (settings.sampleRate)),
      controlRate (settings.getControlRate()),
      writer (settings.numInputs),
      lines (static_cast<size_t> (settings.numInputs), DelayBuffer (getLineLength (settings.sampleRate))),
      taps (makeArray<numTaps> ([&] (size_t index) { return FilteredTap (settings, document, index, lines); })),
      rotateReader (document, ids::rotate),
      speedReader (document, ids::transportSpeed),
      feedback (lines.size())
{
}

void Delay::clear()
{
    const juce::SpinLock::ScopedLockType lock (processingLock);
    emptyTape();
    scopes.clear();
}

void Delay::clearTape() noexcept
{
    if (const juce::SpinLock::ScopedTryLockType lock (processingLock); lock.isLocked())
        emptyTape();
}

// The caller must hold processingLock.
void Delay::emptyTape() noexcept
{
    for (auto& line : lines)
        line.forget();

    // The few input samples that the next tape samples would be interpolated from.
    writer.forget();

    // What still rings in them would be fed back onto the empty tape.
    for (auto& tap : taps)
        tap.clearFilters();

    clearChannels (feedback);
    requestResync();
}

void Delay::renderWet (IOBlocks buffers) noexcept
{
    const juce::SpinLock::ScopedTryLockType lock (processingLock);

    if (! lock.isLocked())
    {
        clearChannels (buffers.outputs);
        return;
    }

    // The exchange clears the request, so it is served once; a block that failed to get the lock
    // leaves it pending.
    if (resyncRequested && resyncRequested.exchange (false))
        for (auto& line : lines)
            line.startResync (guardLength);

    play (record (buffers.inputs), buffers.outputs);
}

TapeMotion Delay::record (std::span<const Block> inputs) noexcept
{
    // Rotating before mixing moves only the feedback between channels, not the new input.
    rotateChannels (feedback, smootherstep (rotateReader.read (controlRate)));
    mixChannels (inputs, feedback);

    transportSpeed = speedReader.read (controlRate);
    const auto motion = writer.process (feedback, transportSpeed);
    scopes.push (feedback, motion.numSamples);

    for (size_t channel = 0; channel < lines.size(); ++channel)
        lines[channel].write (std::span (feedback[channel]).first (static_cast<size_t> (motion.numSamples)));

    return motion;
}

void Delay::play (const TapeMotion& motion, std::span<Block> outputs) noexcept
{
    std::array<FilteredTap*, numTaps> running;
    size_t numRunning = 0;
    auto normalisationSum = minNormalisationSum;

    for (auto& tap : taps)
        if (tap.prepare (normalisationSum))
            running[numRunning++] = &tap;

    if (numRunning == 0)
    {
        // The buffer still holds this block's tape samples, which the next block would otherwise
        // record again.
        clearChannels (feedback);
        clearChannels (outputs);
        return;
    }

    FilteredTap::render (std::span (running).first (numRunning), motion, feedback, outputs);
    // Four taps without resonance add about 1 each, so the sum is about 4 and their feedback is
    // halved before the clipping.
    limitFeedback (fastInverseSqrt (normalisationSum));
}

void Delay::limitFeedback (float gain) noexcept
{
    for (auto& channel : feedback)
        for (size_t i = 0; i < channel.size(); i += Float4::size)
            softClip (Float4::load (&channel[i]) * gain).store (&channel[i]);
}
} // namespace kiv::time
