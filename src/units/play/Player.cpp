/*
 * Mixes the running playheads and exchanges their source without a click. The message thread
 * leaves a new source in pending, and the audio thread fades the mix down block by block, then
 * adopts the source and restarts the playheads. The lock guards the two pointers, and the audio
 * thread only ever tries it.
 */
#include "units/play/Player.h"

#include "core/MakeArray.h"
#include "core/dsp/Channels.h"

namespace kiv::play
{
Player::Player (const ProcessorSettings& processorSettings, Document& document)
    : settings (processorSettings),
      playheads (makeArray<numPlayheads> ([&] (size_t index) { return Playhead (settings, document, index); }))
{
}

void Player::process (std::span<Block> outputs) noexcept
{
    clearChannels (outputs);
    adoptPendingSource();

    if (current == nullptr)
        return;

    std::array<Playhead*, numPlayheads> running;
    size_t numRunning = 0;

    for (auto& playhead : playheads)
        if (playhead.prepare())
            running[numRunning++] = &playhead;

    // Needs a loop of its own, because each playhead's channel weights depend on how many run in
    // total.
    for (size_t rank = 0; rank < numRunning; ++rank)
        running[rank]->process (*current, outputs, static_cast<int> (rank), static_cast<int> (numRunning));

    if (sourceWaits || swapGain < 1.0f)
        fadeForSwap (outputs);
}

void Player::adoptPendingSource() noexcept
{
    const juce::SpinLock::ScopedTryLockType attempt (lock);

    // Whoever holds the lock is done shortly, so the swap can wait for the next block.
    if (! attempt.isLocked())
        return;

    sourceWaits = pending != nullptr;

    // Waits while the mix is still audible. If no voice sounds, the declick length is 0 and the
    // source changes at once.
    if (! sourceWaits || (swapGain > 0.0f && getDeclickSamples() >= 1.0f))
        return;

    current = std::move (pending);
    sourceWaits = false;
    swapGain = 1.0f;

    for (auto& playhead : playheads)
        playhead.leaveSource();
}

float Player::getDeclickSamples() const noexcept
{
    auto longest = 0.0f;

    for (const auto& playhead : playheads)
        longest = std::max (longest, playhead.getDeclickSamples());

    return longest;
}

/** By the clock, unlike the voices' own fades, which never end at rate 0. It turns round if the source is withdrawn. */
void Player::fadeForSwap (std::span<Block> outputs) noexcept
{
    // With a declick of four blocks the gain moves by 0.25 per block. A shorter one than a block
    // still takes the whole block.
    const auto change = blockSize / std::max<float> (getDeclickSamples(), blockSize);

    Ramp ramp { swapGain };
    swapGain = std::clamp (swapGain + (sourceWaits ? -change : change), 0.0f, 1.0f);
    ramp.aimAt (swapGain);

    // Each output gets a fresh copy, so that all start from the same gain.
    for (auto& output : outputs)
        Ramp { ramp }.multiply (output);
}

void Player::setPendingSource (std::shared_ptr<Source> source)
{
    const juce::SpinLock::ScopedLockType held (lock);
    // The source that waited before leaves with the parameter, so its reference is dropped only
    // after the lock is released.
    pending.swap (source);
}

bool Player::trySetPendingSource (const std::shared_ptr<Source>& source) noexcept
{
    const juce::SpinLock::ScopedTryLockType attempt (lock);

    if (! attempt.isLocked())
        return false;

    pending = source;
    // Makes adoptPendingSource() skip the fade-out.
    swapGain = 0.0f;
    return true;
}

std::shared_ptr<Source> Player::getLatestSource() const
{
    const juce::SpinLock::ScopedLockType held (lock);
    return pending != nullptr ? pending : current;
}
} // namespace kiv::play
