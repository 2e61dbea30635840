#include "core/realtime/Notifier.h"

#include <algorithm>

namespace kiv
{
bool isInView (const juce::Component& component)
{
    auto area = component.getLocalBounds();

    for (const auto* child = &component; child != nullptr; child = child->getParentComponent())
    {
        if (! child->isVisible() || area.isEmpty())
            return false;

        if (const auto* parent = child->getParentComponent())
            area = parent->getLocalArea (child, area).getIntersection (parent->getLocalBounds());
    }

    return true;
}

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

bool Notifier::ListenerBase::isRaised() const noexcept
{
    return std::ranges::any_of (watches, [] (const Watch& watch)
                                { return watch.counter->load (std::memory_order_acquire) != watch.seen; });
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

Notifier::GraphicalListener::GraphicalListener (juce::Component* shown, int rateHz, const Notifiers& notifiers)
    : ListenerBase (notifiers),
      owner (*shown),
      intervalMs (static_cast<juce::uint32> (1000 / rateHz)),
      attachment (shown, [this] { pollWhenDue(); })
{
}

void Notifier::GraphicalListener::pollWhenDue()
{
    const auto nowMs = juce::Time::getMillisecondCounter();

    if (nowMs - lastPollMs < intervalMs)
        return;

    lastPollMs = nowMs;

    // The cheaper test first: most displays are still most of the time.
    if (isRaised() && isInView (owner))
        poll();
}
} // namespace kiv
