/*
 * Keeps the link between a target and its one parameter, and times the hold that follows each
 * move.
 */
#include "core/mapping/MappingTarget.h"

namespace kiv
{
void MappingTarget::connect (MappableParameter& parameter)
{
    disconnect();

    connected = &parameter;
    markParameter (parameter, true);

    for (auto* listener : listeners)
        listener->targetConnected (parameter);
}

void MappingTarget::disconnect()
{
    auto* parameter = getConnectedParameter();

    if (parameter == nullptr)
        return;

    // Runs before the link is cleared, so listeners can take the target off the audio thread's
    // list while it is still connected.
    for (auto* listener : listeners)
        listener->targetDisconnected (*parameter);

    connected = nullptr;
    holdCountdown = 0;
    markParameter (*parameter, false);
}

void MappingTarget::drive (float value) noexcept
{
    if (auto* parameter = getConnectedParameter())
    {
        holdCountdown = holdUnits;
        parameter->follow (value);
    }
}

void MappingTarget::countDown (int elapsedUnits) noexcept
{
    if (! isHolding())
        return;

    holdCountdown = std::max (0, holdCountdown - elapsedUnits);

    // Reached just while a hold was running, so endFollow runs once per hold, in the block where
    // the countdown meets zero.
    if (auto* parameter = getConnectedParameter(); parameter != nullptr && ! isHolding())
        parameter->endFollow();
}
} // namespace kiv
