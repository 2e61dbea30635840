#pragma once

#include <chrono>
#include <functional>

namespace kiv::test
{
/** Delivers messages, timers and window events until the condition holds. Returns false if the time runs out first,
    which is generous because only a failing test waits that long. Message thread. */
[[nodiscard]] bool pumpUntil (const std::function<bool()>& condition,
                              std::chrono::milliseconds timeout = std::chrono::seconds (30));

/** Delivers every message that has been posted so far. Message thread. */
void pumpPending();

/** Delivers messages for at least this long. For showing that something does not happen; to wait for something that
    does, use pumpUntil. Message thread. */
void pumpFor (std::chrono::milliseconds duration);
} // namespace kiv::test
