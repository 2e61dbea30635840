/*
 * Runs one playhead through each block: it reads the parameters, decides whether to start or stop,
 * renders the voices, adds them to the outputs and publishes a state for the display. Player calls
 * prepare() on all playheads first and process() only on those that run. Stopping merely begins a
 * fade, so what follows from silence is settled later, in handleSilence(). Other code asks for a
 * stop through two atomic flags, which decideTransport() and start() consume.
 */
#include "units/play/Playhead.h"

#include "core/dsp/Channels.h"
#include "units/play/Description.h"

namespace kiv::play
{
namespace
{
constexpr float slowestSpeed = 0x1p-25f;
constexpr float channelGainSamples = 4.0f * blockSize;

/** Reads first, because an exchange in every block would cost more than the rare request is worth. */
bool take (std::atomic<bool>& request) noexcept { return request && request.exchange (false); }
} // namespace

Playhead::Playhead (const ProcessorSettings& processorSettings, Document& document, size_t index)
    : active (document.getParameter<ActiveParameter> (ids::active[index])),
      settings (processorSettings),
      readers (document, index),
      channelGains (static_cast<size_t> (settings.numOutputs)),
      smoothedChannelGains (channelGains.size()),
      outputBlocks (channelGains.size())
{
}

void Playhead::requestStop() noexcept
{
    // Set before the interruption, so that the audio thread, once it sees that one, finds the
    // restart request too. If play is still on in the next block, the playhead begins again at its
    // start position.
    restartRequested = true;
    interrupted = true;
    notifier.notify();
}

void Playhead::leaveSource() noexcept
{
    voices.fadeOut (0);
    requestStop();
}

float Playhead::getDeclickSamples() const noexcept
{
    return voices.isSounding() ? static_cast<float> (toSamples (block.declickLength)) : 0.0f;
}

bool Playhead::prepare() noexcept
{
    if (const auto isActive = active.isOn(); std::exchange (lastActive, isActive) != isActive)
    {
        readers.setActive (isActive);

        // Switching off leaves running set, so that the voices can fade out. handleSilence()
        // clears it afterwards.
        if (isActive)
            restartRequested = running = true;
    }

    return running;
}

void Playhead::process (Source& source, std::span<Block> outputs, int rank, int numRunning) noexcept
{
    // Copied before the update overwrites it.
    const auto previous = block.region;
    const auto wasSounding = voices.isSounding();

    // A playhead that was switched off keeps its last values while it fades out.
    if (lastActive)
        readers.update (block, settings, source.getNumSamples());

    playSwitch = block.play;
    const auto regionChanged = block.region.window != previous.window || block.region.envelope != previous.envelope;

    keepParkedNear (previous.window);
    const auto startMoved = followStartParameter();
    computeChannelWeights (channelGains, rank, numRunning, block.spread);
    const auto decided = decideTransport();
    // Asked again, because the decision may just have started a voice.
    const auto sounds = voices.isSounding();

    aimGains();

    if (sounds)
    {
        voices.render (source, regionChanged);
        addToOutputs (source, outputs);
    }

    finishGains();

    // Rendering may have ended the last voice, so this is asked a third time.
    if (! voices.isSounding())
        handleSilence (wasSounding || sounds);

    // Before the notifications, so that whoever they wake finds the new state.
    publish();

    if (wasSounding || sounds || regionChanged || startMoved || decided)
        notifier.notify();

    if (decided)
        transportNotifier.notify();
}

/** A moving window pushes a paused playhead along. One that was parked outside it stays within half a window. */
void Playhead::keepParkedNear (const Window& previousWindow) noexcept
{
    const auto& window = block.region.window;
    auto& parked = voices.parkedPosition;

    if (window == previousWindow || ! parked || ! voices.stopped || voices.isSounding())
        return;

    // With a window from 100 to 200, a position that was inside is kept within 100 to 200, and one
    // that was outside within 50 to 250.
    const auto tolerance = previousWindow.contains (*parked) ? 0 : window.getLength() / 2;
    parked = std::clamp (*parked, window.start - tolerance, window.end + tolerance);
}

/** Moving the start parameter scrubs the voices and the parked position along. Returns whether it moved. */
bool Playhead::followStartParameter() noexcept
{
    const auto& window = block.region.window;
    const auto previous = std::exchange (lastStart, block.start);
    const auto moved = previous != block.start;
    auto speed = block.speed;

    if (moved && previous && window.getLength() > 0)
    {
        // The remainder is shorter than the window, so one step of a window's length below is
        // enough to bring a position back in. In a window from 100 to 200, a shift of 50 takes 180
        // to 230 and then to 130.
        const auto shift = toPosition ((block.start - *previous) * block.region.length) % window.getLength();
        // For this block only, the voices run faster or slower by just the shift: one of two block
        // lengths adds 2 to the speed.
        speed += static_cast<float> (toSamples (shift) / blockSize);

        if (auto& parked = voices.parkedPosition; parked && shift != 0)
        {
            *parked += shift;

            if (! window.contains (*parked))
                *parked += *parked > window.end ? -window.getLength() : window.getLength();
        }
    }

    voices.effectiveSpeed = std::abs (speed) < slowestSpeed ? 0.0f : speed;
    return moved;
}

/** Returns whether it started or stopped. */
bool Playhead::decideTransport() noexcept
{
    const auto wasInterrupted = take (interrupted);
    const auto shouldPlay = lastActive && ! wasInterrupted && block.play;

    // The next activation then begins at the start position, and stop() below picks the short
    // declick fade.
    if (! lastActive)
        restartRequested = true;

    // An interruption gets through even if nothing was playing, so that stop() forgets the parked
    // position.
    if (std::exchange (lastShouldPlay, shouldPlay) == shouldPlay && ! wasInterrupted)
        return false;

    if (shouldPlay)
        start();
    else
        stop();

    return true;
}

void Playhead::start() noexcept
{
    // Without a request the voices resume from where they were paused.
    if (take (restartRequested))
    {
        voices.fadeOut (0);
        voices.parkedPosition = block.getStartPosition();
        // Replaces the speed that followStartParameter() set for this block, which may contain a
        // scrub. Clearing lastStart keeps the next block from scrubbing as well.
        voices.effectiveSpeed = block.speed;
        lastStart.reset();

        for (size_t channel = 0; channel < channelGains.size(); ++channel)
            smoothedChannelGains[channel].value = channelGains[channel];
    }

    voices.stopped = false;
    voices.resume();
}

void Playhead::stop() noexcept
{
    voices.parkedPosition.reset();

    // A looping playhead can be silent at this moment and must still be marked as stopped, or
    // handleSilence() would start its next voice.
    if (voices.isSounding() || block.loop)
    {
        voices.stopped = true;
        voices.fadeOut (restartRequested ? block.declickLength : block.getTrailingFade());
    }
}

void Playhead::aimGains() noexcept
{
    gain.aimAt (block.gain);

    for (size_t channel = 0; channel < channelGains.size(); ++channel)
        smoothedChannelGains[channel].aimAt (channelGains[channel], channelGainSamples);
}

void Playhead::addToOutputs (const Source& source, std::span<Block> outputs) noexcept
{
    std::span<const Block> channels = source.scratch;

    // Sources with as many channels as there are outputs are added directly, without the detour
    // through a mix.
    if (channels.size() != outputBlocks.size())
    {
        clearChannels (outputBlocks);
        mixChannels (channels, outputBlocks);
        channels = outputBlocks;
    }

    for (size_t channel = 0; channel < std::min (channels.size(), outputs.size()); ++channel)
    {
        const auto* input = channels[channel].data();
        auto* output = outputs[channel].data();

        // Both ramps mostly stand still, and then their product is worked out once for the block.
        gain.readInFours (
            [&] (auto level)
            {
                smoothedChannelGains[channel].readInFours (
                    [&] (auto weight)
                    {
                        // Adds to what is there, since the playheads before this one have already
                        // written to the same outputs. Steps of four need a block size that they
                        // divide evenly.
                        for (size_t i = 0; i < blockSize; i += Float4::size)
                            (Float4::load (output + i) + Float4::load (input + i) * (weight (i) * level (i)))
                                .store (output + i);
                    });
            });
    }
}

void Playhead::finishGains() noexcept
{
    // The gain reaches its target within one block, whereas the weights take four and carry their
    // progress over.
    gain.value = block.gain;

    for (auto& weight : smoothedChannelGains)
        weight.finishBlock();
}

void Playhead::handleSilence (bool soundedInThisBlock) noexcept
{
    if (! lastActive)
    {
        // Takes the playhead out of the next blocks. With lastShouldPlay cleared, a later
        // activation counts as a start.
        running = lastShouldPlay = false;
        gain = {};
    }
    else if (voices.stopped)
    {
        // Only in the block where the sound ends. Later the voice's position is out of date, while
        // the parked one may have moved with the window or the start parameter.
        if (soundedInThisBlock)
            park();
    }
    else if (block.loop)
    {
        voices.startVoice();
    }
    else
    {
        // The pass has run out by itself. Play may still be on, but lastShouldPlay stays set, so
        // it takes a switch off and on, or an interruption, to start again.
        restartRequested = voices.stopped = true;
    }
}

void Playhead::park() noexcept
{
    const auto& voice = voices.getCurrent();
    const auto& window = block.region.window;
    // A voice may end slightly past the window's edge and is brought back, unless it began outside
    // and belongs there.
    voices.parkedPosition =
        voice.startedOutside ? voice.position : std::clamp (voice.position, window.start, window.end);
}

void Playhead::publish() noexcept
{
    const auto describe = [this] (const Voice& voice)
    { return State::Voice { voice.active, voice.position, voice.lastGain * block.gain }; };

    states.getWriteSlot() = { .window = block.region.window,
                              .envelope = block.region.envelope,
                              .pitch = block.pitch,
                              .startPosition = block.getStartPosition(),
                              .parkedPosition = voices.parkedPosition,
                              .voices = { describe (voices.getVoices()[0]), describe (voices.getVoices()[1]) } };
    states.publish();
}
} // namespace kiv::play
