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

    for (size_t rank = 0; rank < numRunning; ++rank)
        running[rank]->process (*current, outputs, static_cast<int> (rank), static_cast<int> (numRunning));
}

void Player::adoptPendingSource() noexcept
{
    const juce::SpinLock::ScopedTryLockType attempt (lock);

    if (! attempt.isLocked() || pending == nullptr)
        return;

    current = std::move (pending);

    for (auto& playhead : playheads)
        playhead.requestStop();
}

void Player::setPendingSource (std::shared_ptr<Source> source)
{
    const juce::SpinLock::ScopedLockType held (lock);
    pending.swap (source);
}

bool Player::trySetPendingSource (const std::shared_ptr<Source>& source) noexcept
{
    const juce::SpinLock::ScopedTryLockType attempt (lock);

    if (attempt.isLocked())
        pending = source;

    return attempt.isLocked();
}

std::shared_ptr<Source> Player::getLatestSource() const
{
    const juce::SpinLock::ScopedLockType held (lock);
    return pending != nullptr ? pending : current;
}
} // namespace kiv::play
