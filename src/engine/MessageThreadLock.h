#pragma once

#include "core/Nocopy.h"

#include <juce_events/juce_events.h>

#include <mutex>

namespace kiv
{
/** Lets a call that a host makes on any thread work on documents, processors and editors. Never on the audio thread.

    While one lives, the message thread is either the caller or held still, and no other thread has one. They nest.
    A message thread that does not answer is taken to be waiting for the caller, who then goes on without it.
    Take it before any lock of your own.
*/
struct MessageThreadLock : Nocopy
{
    MessageThreadLock();
    ~MessageThreadLock();

private:
    void holdMessageThread();

    juce::MessageManager::Lock messageLock;
    std::unique_lock<std::recursive_mutex> callerLock;
};
} // namespace kiv
