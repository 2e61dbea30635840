#include "support/Pump.h"

#include <juce_events/juce_events.h>

#include <thread>

namespace juce::detail
{
// JUCE's own step of the message loop. The public way to it needs modal loops, which the product is built without.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

namespace kiv::test
{
using Clock = std::chrono::steady_clock;

bool pumpUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;

    while (! condition())
    {
        if (Clock::now() >= deadline)
            return false;

        if (! juce::detail::dispatchNextMessageOnSystemQueue (true))
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    return true;
}

void pumpPending()
{
    const auto reached = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([reached] { *reached = true; });
    juce::ignoreUnused (pumpUntil ([&] { return *reached; }));
}

void pumpFor (std::chrono::milliseconds duration)
{
    juce::ignoreUnused (pumpUntil ([] { return false; }, duration));
    pumpPending();
}
} // namespace kiv::test
