#include "core/realtime/Notifier.h"

namespace kiv
{
Notifier::ListenerBase::ListenerBase (const Notifiers& notifiers)
{
    for (auto* notifier : notifiers)
        listenTo (*notifier, true);
}

void Notifier::ListenerBase::listenTo (Notifier& notifier, bool initiallyRaised)
{
    const auto count = notifier.counter->load (std::memory_order_acquire);
    watches.push_back ({ notifier.counter, initiallyRaised ? count - 1 : count });
}

void Notifier::ListenerBase::poll()
{
    auto raised = false;

    for (auto& watch : watches)
    {
        const auto count = watch.counter->load (std::memory_order_acquire);
        raised |= std::exchange (watch.seen, count) != count;
    }

    if (raised)
        notifierChanged();
}

void Notifier::ListenerBase::notifierChanged()
{
    if (onChange)
        onChange();
}

Notifier::TimerListener::TimerListener (int rateHz, const Notifiers& notifiers) : ListenerBase (notifiers)
{
    timer.startTimer (std::max (1, 1000 / rateHz));
}

Notifier::GraphicalListener::GraphicalListener (juce::Component* owner, int rateHz, const Notifiers& notifiers)
    : ListenerBase (notifiers),
      intervalMs (static_cast<juce::uint32> (1000 / rateHz)),
      attachment (owner, [this] { pollWhenDue(); })
{
}

void Notifier::GraphicalListener::pollWhenDue()
{
    const auto nowMs = juce::Time::getMillisecondCounter();

    if (nowMs - lastPollMs < intervalMs)
        return;

    lastPollMs = nowMs;
    poll();
}
} // namespace kiv
