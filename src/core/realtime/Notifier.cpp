#include "core/realtime/Notifier.h"

#include "core/dsp/Prefetch.h"

#include <algorithm>
#include <limits>

namespace kiv
{
namespace
{
// Enough quiet polls that a source which moves in bursts does not rest between them.
constexpr int quietPollsBeforeRest = 8;

// While resting, in case the blanks that were to wake the timer stopped: a window may go, or the system may stop
// refreshing one that nobody sees, without a word.
constexpr int restingIntervalMs = 1000;

// Message thread.
juce::uint32 lastBlankMs = 0;

bool areBlanksComing()
{
    constexpr juce::uint32 longestFrameMs = 200;
    return juce::Time::getMillisecondCounter() - lastBlankMs < longestFrameMs;
}

/** The counters of pool members lie all over the heap, so those a few members ahead are asked for while one is read. */
template <typename Members>
void prefetchAhead (const Members& members, std::ptrdiff_t index)
{
    constexpr std::ptrdiff_t lookAhead = 8;

    if (const auto ahead = index + lookAhead; ahead < static_cast<std::ptrdiff_t> (members.size()))
        if (const auto& member = members[static_cast<size_t> (ahead)];
            member.soleCounter != nullptr && ! member.isParked)
            prefetch (member.soleCounter, 1);
}

struct RestingTimers
{
    // Recursive, since a timer put back to work may create or destroy others during its poll.
    juce::CriticalSection lock;
    std::vector<Notifier::RestingTimer*> timers;
};

RestingTimers& getRestingTimers()
{
    static RestingTimers resting;
    return resting;
}
} // namespace

bool isInView (const juce::Component& component)
{
    auto area = component.getLocalBounds();

    for (const auto* child = &component; child != nullptr; child = child->getParentComponent())
    {
        if (! child->isVisible() || area.isEmpty())
            return false;

        // Displays that wait off screen are asked at every frame, so the common case skips the general conversion.
        if (const auto* parent = child->getParentComponent())
            area = (child->isTransformed() ? parent->getLocalArea (child, area) : area + child->getPosition())
                       .getIntersection (parent->getLocalBounds());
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
        prefetchAhead (members, polling);
        auto& member = members[static_cast<size_t> (polling)];

        if (member.isParked)
            continue;

        if (member.soleCounter != nullptr)
        {
            const auto count = member.soleCounter->load (std::memory_order_acquire);

            if (count == member.seen || ! isReady (member))
                continue;

            member.seen = count;
        }
        else if (! member.listener->isRaised() || ! isReady (member))
        {
            continue;
        }

        // May destroy listeners, this one too, and so move the members.
        member.listener->poll();
    }
}

bool Notifier::ListenerPool::isReady (Member& member)
{
    const auto readiness = member.listener->getReadiness();

    if (readiness == ListenerBase::Readiness::outOfView)
    {
        member.isParked = true;
        parked (*member.listener);
    }

    return readiness == ListenerBase::Readiness::ready;
}

void Notifier::ListenerPool::unparkAll()
{
    const juce::ScopedLock scope (lock);

    for (auto& member : members)
        member.isParked = false;
}

bool Notifier::ListenerPool::isAnyRaised()
{
    const juce::ScopedLock scope (lock);

    for (std::ptrdiff_t index = 0; index < static_cast<std::ptrdiff_t> (members.size()); ++index)
    {
        prefetchAhead (members, index);
        const auto& member = members[static_cast<size_t> (index)];

        if (member.isParked)
            continue;

        if (member.soleCounter != nullptr ? member.soleCounter->load (std::memory_order_acquire) != member.seen
                                          : member.listener->isRaised())
            return true;
    }

    return false;
}

Notifier::TimerListener::TimerListener (int rateHz, const Notifiers& notifiers)
    : ListenerBase (notifiers), timer (*this, std::max (1, 1000 / rateHz))
{
}

/** The listeners whose components are in one window, polled on its vertical blank. It lives while it has listeners,
    and is found by its peer, which may be deleted before it.

    A raised listener found out of view is set aside, so that the displays scrolled away cost nothing at each blank,
    until its component or one of their parents moves, changes size, shows, hides or changes parents: only those can
    bring it back into view.
*/
struct Notifier::GraphicalListener::SharedVBlank final : ListenerPool,
                                                         juce::ComponentPeer::VBlankListener,
                                                         private juce::ComponentListener
{
    explicit SharedVBlank (juce::ComponentPeer& shownIn) : peer (&shownIn) {}

    ~SharedVBlank() override
    {
        stopWatchingLayout();

        if (juce::ComponentPeer::isValidPeer (peer))
            peer->removeVBlankListener (this);
    }

    static SharedVBlank& join (GraphicalListener& listener, juce::ComponentPeer& peer)
    {
        auto& all = getAll();
        auto found = std::ranges::find (all, &peer, [] (const auto& window) { return window->peer; });

        if (found == all.end())
            found = all.insert (all.end(), std::make_unique<SharedVBlank> (peer));

        // Again each time, since a new peer may take the address of one that was deleted.
        peer.addVBlankListener (found->get());

        auto& window = **found;
        window.add (listener);
        window.shortestIntervalMs = std::min (window.shortestIntervalMs, listener.intervalMs);
        ++window.size;
        return window;
    }

    /** Whether it is the window of the peer, which may have taken the place of a deleted one. */
    bool keepsTo (juce::ComponentPeer& shownIn)
    {
        if (peer != &shownIn)
            return false;

        shownIn.addVBlankListener (this);
        return true;
    }

    void leave (GraphicalListener& listener)
    {
        remove (listener);

        if (--size == 0 && ! polling)
            forget();
    }

    void onVBlank (double) override
    {
        polling = true;
        lastBlankMs = juce::Time::getMillisecondCounter();
        RestingTimer::wakeRaised();

        if (std::exchange (hasLayoutChanged, false))
        {
            stopWatchingLayout();
            unparkAll();
        }

        // A display faster than every listener would find none of them due at every other blank.
        if (const auto nowMs = juce::Time::getMillisecondCounter(); nowMs - lastScanMs >= shortestIntervalMs)
        {
            lastScanMs = nowMs;
            pollAll();
        }

        polling = false;

        // The last line, since a poll may have taken the last listener away.
        if (size == 0)
            forget();
    }

private:
    void parked (ListenerBase& listener) override
    {
        // A watched component has all its parents watched too, since any change of parents unparks everything.
        for (auto* component = &static_cast<GraphicalListener&> (listener).owner;
             component != nullptr && ! isWatched (*component); component = component->getParentComponent())
        {
            component->addComponentListener (this);
            layout.emplace_back (component);
        }
    }

    bool isWatched (const juce::Component& component) const
    {
        return std::ranges::any_of (layout, [&] (const auto& watched) { return watched == &component; });
    }

    void stopWatchingLayout()
    {
        for (auto& component : layout)
            if (component != nullptr)
                component->removeComponentListener (this);

        layout.clear();
    }

    void componentMovedOrResized (juce::Component&, bool, bool) override { hasLayoutChanged = true; }
    void componentVisibilityChanged (juce::Component&) override { hasLayoutChanged = true; }
    void componentParentHierarchyChanged (juce::Component&) override { hasLayoutChanged = true; }
    void componentBeingDeleted (juce::Component&) override { hasLayoutChanged = true; }

    static std::vector<std::unique_ptr<SharedVBlank>>& getAll()
    {
        static std::vector<std::unique_ptr<SharedVBlank>> all;
        return all;
    }

    void forget()
    {
        auto& all = getAll();
        all.erase (std::ranges::find (all, this, &std::unique_ptr<SharedVBlank>::get));
    }

    using SafeComponent = juce::Component::SafePointer<juce::Component>;

    juce::ComponentPeer* const peer;
    std::vector<SafeComponent> layout;
    int size = 0;
    bool polling = false, hasLayoutChanged = false;
    juce::uint32 shortestIntervalMs = std::numeric_limits<juce::uint32>::max(), lastScanMs = 0;
};

/** Moves the listener from window to window with its component. */
struct Notifier::GraphicalListener::PeerFollower final : juce::ComponentListener
{
    explicit PeerFollower (GraphicalListener& followed) : listener (followed)
    {
        listener.owner.addComponentListener (this);
    }

    ~PeerFollower() override
    {
        if (owner != nullptr)
            owner->removeComponentListener (this);
    }

    void componentParentHierarchyChanged (juce::Component&) override { listener.followPeer(); }

    void componentBeingDeleted (juce::Component&) override
    {
        listener.leaveVBlank();
        owner = nullptr;
    }

    GraphicalListener& listener;
    juce::Component* owner = &listener.owner;
};

Notifier::GraphicalListener::GraphicalListener (juce::Component* shown, int rateHz, const Notifiers& notifiers)
    : ListenerBase (notifiers),
      owner (*shown),
      intervalMs (static_cast<juce::uint32> (1000 / rateHz)),
      follower (std::make_unique<PeerFollower> (*this))
{
    followPeer();
}

Notifier::GraphicalListener::~GraphicalListener()
{
    follower.reset();
    leaveVBlank();
}

void Notifier::GraphicalListener::followPeer()
{
    auto* peer = owner.getPeer();

    if (vblank != nullptr && peer != nullptr && vblank->keepsTo (*peer))
        return;

    leaveVBlank();

    if (peer != nullptr)
        vblank = &SharedVBlank::join (*this, *peer);
}

void Notifier::GraphicalListener::leaveVBlank()
{
    if (auto* left = std::exchange (vblank, nullptr))
        left->leave (*this);
}

void Notifier::GraphicalListener::watchesChanged()
{
    if (vblank != nullptr)
        vblank->refresh (*this);
}

Notifier::ListenerBase::Readiness Notifier::GraphicalListener::getReadiness()
{
    // A listener polled by hand meanwhile has nothing to report, and the poll lets the shared callback catch up with
    // it.
    if (! isRaised())
        return Readiness::ready;

    const auto nowMs = juce::Time::getMillisecondCounter();

    if (nowMs - lastPollMs < intervalMs)
        return Readiness::later;

    if (! isInView (owner))
        return Readiness::outOfView;

    lastPollMs = nowMs;
    return Readiness::ready;
}

Notifier::RestingTimer::RestingTimer (int interval) : intervalMs (interval) { startTimer (intervalMs); }

Notifier::RestingTimer::~RestingTimer() { retire(); }

void Notifier::RestingTimer::retire()
{
    auto& all = getRestingTimers();
    const juce::ScopedLock scope (all.lock);
    stopTimer();
    resting = false;
    std::erase (all.timers, this);
}

void Notifier::RestingTimer::timerCallback()
{
    // The blanks look after a resting timer for as long as they come.
    if (resting)
    {
        if (! areBlanksComing())
            wake();

        return;
    }

    if (hasRaised())
    {
        quietPolls = 0;

        // The last line, since the poll may destroy the timer.
        pollListeners();
    }
    else if (++quietPolls >= quietPollsBeforeRest && areBlanksComing())
    {
        rest();
    }
}

void Notifier::RestingTimer::rest()
{
    auto& all = getRestingTimers();
    const juce::ScopedLock scope (all.lock);

    resting = true;
    lastLookMs = juce::Time::getMillisecondCounter();
    all.timers.push_back (this);
    startTimer (restingIntervalMs);
}

void Notifier::RestingTimer::wake()
{
    quietPolls = 0;

    if (! std::exchange (resting, false))
        return;

    auto& all = getRestingTimers();
    const juce::ScopedLock scope (all.lock);
    std::erase (all.timers, this);

    if (isTimerRunning())
        startTimer (intervalMs);
}

void Notifier::RestingTimer::wakeRaised()
{
    const auto nowMs = juce::Time::getMillisecondCounter();
    auto& all = getRestingTimers();

    // One at a time, since each poll may change the list.
    for (;;)
    {
        RestingTimer* raised = nullptr;

        {
            const juce::ScopedLock scope (all.lock);

            for (auto* timer : all.timers)
            {
                if (nowMs - timer->lastLookMs < static_cast<juce::uint32> (timer->intervalMs))
                    continue;

                timer->lastLookMs = nowMs;

                if (timer->hasRaised())
                {
                    raised = timer;
                    break;
                }
            }
        }

        if (raised == nullptr)
            return;

        raised->wake();
        raised->pollListeners();
    }
}
} // namespace kiv
