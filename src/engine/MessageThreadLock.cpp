#include "engine/MessageThreadLock.h"

#include <future>

namespace kiv
{
namespace
{
using namespace std::chrono_literals;

constexpr auto patience = 2000ms;

/** For a message thread that has not moved since it last failed to answer: a host that restores many instances while
    it is blocked must not pay the full wait for each. */
constexpr auto patienceWhileStalled = 50ms;

/** Shared by all instances, as their timers are. */
std::recursive_mutex callerMutex;
std::atomic<int> unansweredCalls { 0 };
thread_local int depth = 0;

/** Stops a message thread that wakes up while a caller is at work without it. */
struct Barrier final : juce::CallbackMessage
{
    Barrier() { ++unansweredCalls; }
    ~Barrier() override { --unansweredCalls; }

    void messageCallback() override { const std::lock_guard waitForCaller (callerMutex); }
};
} // namespace

MessageThreadLock::MessageThreadLock()
{
    const auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (depth++ == 0 && messageManager != nullptr && ! messageManager->currentThreadHasLockedMessageManager())
        holdMessageThread();

    if (! callerLock.owns_lock())
        callerLock = std::unique_lock (callerMutex);
}

MessageThreadLock::~MessageThreadLock() { --depth; }

void MessageThreadLock::holdMessageThread()
{
    // The framework's lock has no time limit, but another thread can abort the wait for it.
    std::promise<void> answered;
    std::thread watchdog (
        [this, answer = answered.get_future(), limit = unansweredCalls > 0 ? patienceWhileStalled : patience]
        {
            if (answer.wait_for (limit) == std::future_status::timeout)
                messageLock.abort();
        });

    const auto isHeld = messageLock.tryEnter();
    answered.set_value();
    watchdog.join();

    if (! isHeld)
    {
        callerLock = std::unique_lock (callerMutex);
        (new Barrier())->post();
    }
}
} // namespace kiv
