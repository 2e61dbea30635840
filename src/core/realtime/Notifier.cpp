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
    watchesChanged();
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

Notifier::ListenerPool::Member Notifier::ListenerPool::describe (ListenerBase& listener)
{
    if (listener.watches.size() != 1)
        return { &listener, nullptr, 0 };

    const auto& watch = listener.watches.front();
    return { &listener, watch.counter.get(), watch.seen };
}

std::ptrdiff_t Notifier::ListenerPool::find (const ListenerBase& listener) const
{
    const auto found = std::ranges::find (members, &listener, &Member::listener);
    return found == members.end() ? -1 : found - members.begin();
}

void Notifier::ListenerPool::add (ListenerBase& listener)
{
    const juce::ScopedLock scope (lock);
    members.push_back (describe (listener));
}

void Notifier::ListenerPool::remove (ListenerBase& listener)
{
    const juce::ScopedLock scope (lock);
    const auto index = find (listener);

    if (index < 0)
        return;

    members.erase (members.begin() + index);

    // Keeps a poll in progress on the member that was next.
    if (index <= polling)
        --polling;
}

void Notifier::ListenerPool::refresh (ListenerBase& listener)
{
    const juce::ScopedLock scope (lock);

    if (const auto index = find (listener); index >= 0)
        members[static_cast<size_t> (index)] = describe (listener);
}

void Notifier::ListenerPool::pollAll()
{
    const juce::ScopedLock scope (lock);

    for (polling = 0; polling < static_cast<std::ptrdiff_t> (members.size()); ++polling)
    {
        auto& member = members[static_cast<size_t> (polling)];

        if (member.soleCounter != nullptr)
        {
            const auto count = member.soleCounter->load (std::memory_order_acquire);

            if (count == member.seen)
                continue;

            member.seen = count;
        }

        // May destroy listeners, this one too, and so move the members.
        member.listener->poll();
    }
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
