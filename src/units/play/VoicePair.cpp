/*
 * Keeps a playhead looping by handing over between two voices. In play, a voice that reaches its
 * loop point starts its successor in the other slot before it renders the rest of its own pass. If
 * that slot is taken, the start waits in retrigger until a voice ends. Current is the voice whose
 * turn it is, and it changes when a successor starts or when the current voice ends before the
 * other.
 */
#include "units/play/VoicePair.h"

#include "core/Random.h"
#include "core/dsp/Channels.h"

namespace kiv::play
{
void VoicePair::startVoice (int offset, bool random) noexcept
{
    auto& previous = voices[currentVoice];
    auto& next = getOther();

    if (next.active)
    {
        // There is room for one waiting start, so a later one replaces it.
        retrigger = Retrigger { offset, random };
        return;
    }

    // A stopped playhead loops on only for as long as its fade-out lasts.
    if (stopped && ! (previous.active && previous.ramp.fadesOut))
        return;

    const auto& region = settings.region;
    const auto start = takeStartPosition (random);
    const auto atEdge = start == region.window.start || start == region.window.end;
    // At an edge the envelope's own fade does the work.
    const auto fadeIn = atEdge ? 0 : settings.getLeadingFade();

    next.start (region, start, fadeIn, offset);

    // The partner goes into the current slot and stays current, as it still has the loop point
    // ahead of it. With a loop length of 800, a start at 900 gets a partner at 100.
    if (const auto partner = findPartnerPosition (start); partner && ! atEdge && ! previous.active)
        previous.start (region, *partner, fadeIn, offset);
    else
        currentVoice = 1 - currentVoice;

    // A successor takes over the running fade-out where it stands, so looping on does not prolong
    // the stop by a new fade each time.
    if (stopped && next.ramp.applies())
        next.fadeOut (previous.ramp.length);
    else if (stopped)
        next.ramp = previous.ramp;
}

FixedPoint VoicePair::takeStartPosition (bool random) noexcept
{
    const auto& window = settings.region.window;
    const auto& envelope = settings.region.envelope;
    // A random start uses up the parked position too, though it ignores it.
    const auto parked = std::exchange (parkedPosition, std::nullopt);

    if (! random)
        return parked.value_or (effectiveSpeed < 0.0f ? window.end : window.start);

    const auto intoLoop = toPosition (nextRandom() * 0x1p-32 * toSamples (envelope.loopLength));
    // Going backwards, the loop stretch begins after the overlap, so a random start needs no
    // partner in either direction.
    return window.start + (settings.speed >= 0.0f ? 0 : envelope.getOverlap()) + intoLoop;
}

/** A voice that begins past the loop point would never start a successor, so that one has to begin with it. */
std::optional<FixedPoint> VoicePair::findPartnerPosition (FixedPoint start) const noexcept
{
    const auto& envelope = settings.region.envelope;
    const auto offset = start - settings.region.window.start;

    if (settings.loop && settings.speed > 0.0f && offset > envelope.loopLength)
        return start - envelope.loopLength;

    if (settings.loop && settings.speed < 0.0f && offset < envelope.getOverlap())
        return start + envelope.loopLength;

    return {};
}

void VoicePair::resume() noexcept
{
    if (auto& voice = voices[currentVoice]; voice.active && voice.ramp.fadesOut)
        voice.ramp.fadeIn (settings.region.envelope.fadeIn);
    else
        startVoice();
}

void VoicePair::fadeOut (FixedPoint length) noexcept
{
    // Otherwise the waiting start would sound as soon as a voice had faded out.
    retrigger.reset();

    for (auto& voice : voices)
        voice.fadeOut (length);
}

void VoicePair::render (Source& source, bool regionChanged) noexcept
{
    clearChannels (source.scratch);
    const auto bothActive = voices[0].active && voices[1].active;

    // The order is fixed before the first turn, so each slot gets one turn even if play changes
    // which voice is current.
    for (auto* voice : { &voices[currentVoice], &getOther() })
    {
        if (! bothActive)
            replaceIfStranded (*voice);

        if (regionChanged)
            voice->update (settings.region);

        play (*voice, source);
    }

    // A voice that was started in a slot whose turn is over still begins in this block, or the loop would drag.
    for (int turn = 0; turn < blockSize; ++turn)
    {
        const auto waiting = std::ranges::find_if (voices, [] (auto& voice) { return voice.active && voice.fresh; });

        if (waiting == voices.end())
            break;

        play (*waiting, source);
    }

    // The offset belonged to this block, and in the next one the start is already due.
    if (retrigger)
        retrigger->earliestOffset = 0;
}

/** The region has moved away from under a looping voice. */
void VoicePair::replaceIfStranded (Voice& voice) noexcept
{
    if (! voice.active || ! settings.loop || voice.ramp.fadesOut || voice.startedOutside
        || settings.region.window.contains (voice.position))
        return;

    // The voice keeps its old window, since Voice::update refuses a region that it lies outside
    // of, and so it can still be heard fading.
    voice.fadeOut (settings.getTrailingFade());

    if (isCurrent (voice) && ! stopped)
        startVoice (0, true);
}

void VoicePair::play (Voice& voice, Source& source) noexcept
{
    if (! voice.active)
        return;

    const auto step = toFixedPoint (effectiveSpeed);

    if (settings.loop && settings.region.window.contains (voice.position))
        if (const auto offset = voice.findLoopPoint (step))
            startVoice (*offset);

    const auto endOffset = voice.render (source, step);

    if (voice.active)
        return;

    // This makes the slot that has ended the other one, which is where startVoice puts the waiting
    // start.
    if (isCurrent (voice) && getOther().active)
        currentVoice = 1 - currentVoice;

    // The slot is free only from endOffset: a start due at 10 begins at 40 if the voice ended
    // there.
    if (const auto waiting = std::exchange (retrigger, std::nullopt))
        startVoice (std::max (endOffset, waiting->earliestOffset), waiting->random);
}
} // namespace kiv::play
