#pragma once

#include "core/Nocopy.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>
#include <vector>

namespace kiv
{
/** Carries "something changed" from any thread to listeners that poll on the message thread.

    Raising it only advances a counter, so it never waits and is never lost. A notifier and its listeners may be
    destroyed in either order.
*/
struct Notifier : Nocopy
{
    void notify() noexcept { counter->fetch_add (1, std::memory_order_release); }

    struct ListenerBase;
    struct TimerListener;
    struct GraphicalListener;

    template <int rateHz>
    struct PooledTimerListener;

    struct ListenerPool;
    struct RestingTimer;

private:
    using Counter = std::atomic<std::uint32_t>;

    const std::shared_ptr<Counter> counter = std::make_shared<Counter> (0u);
};

/** Derive from a listener and override notifierChanged, or hold one and set onChange. Message thread.

    The notifiers given to a constructor count as raised, so the first poll always reports a change.
*/
struct Notifier::ListenerBase : Nocopy
{
    using Notifiers = std::vector<Notifier*>;

    explicit ListenerBase (const Notifiers& notifiers = {});
    virtual ~ListenerBase() = default;

    void listenTo (Notifier& notifier, bool initiallyRaised);

    /** Calls notifierChanged once if any watched notifier was raised since the last poll. */
    void poll();

    /** Whether a poll would call it. */
    bool isRaised() const noexcept;

    virtual void notifierChanged();

    std::function<void()> onChange;

protected:
    enum class Readiness
    {
        ready,
        later,
        outOfView
    };

private:
    friend ListenerPool;

    struct Watch
    {
        std::shared_ptr<const Counter> counter;
        std::uint32_t seen;
    };

    /** Lets a pool learn of a notifier added after it took the listener in. */
    virtual void watchesChanged() {}

    /** Asked by a pool once a watched notifier was raised; anything but ready leaves the change to be reported later.
        Out of view, the pool asks again only once it has heard that something that could bring it back moved.
    */
    virtual Readiness getReadiness() { return Readiness::ready; }

    std::vector<Watch> watches;
};

/** A timer that polls listeners, and rests once they were quiet for a few polls while the vertical blanks of a window
    with graphical listeners come: every blank then looks at their counters, at most at the timer's rate, and puts the
    timer back to work as soon as one was raised. A look costs far less than the threads that a timer wakes. While it
    rests the timer still ticks now and then, and goes back to work if the blanks stopped. Message thread, but for its
    construction and destruction.
*/
struct Notifier::RestingTimer : private juce::Timer, Nocopy
{
    explicit RestingTimer (int intervalMs);
    ~RestingTimer() override;

    bool isResting() const noexcept { return resting; }

    /** Puts back to work every resting timer that is due for a look and has something raised. */
    static void wakeRaised();

protected:
    /** Stops it for good. Its owner calls it first thing in its destructor, so that no blank looks at what is left. */
    void retire();

private:
    virtual bool hasRaised() = 0;

    /** May destroy the timer. */
    virtual void pollListeners() = 0;

    void timerCallback() final;
    void rest();
    void wake();

    const int intervalMs;
    int quietPolls = 0;
    bool resting = false;
    juce::uint32 lastLookMs = 0;
};

/** Polls on a timer of its own. */
struct Notifier::TimerListener : ListenerBase
{
    explicit TimerListener (int rateHz, const Notifiers& notifiers = {});

    bool isResting() const noexcept { return timer.isResting(); }

private:
    struct Timer final : RestingTimer
    {
        Timer (TimerListener& polled, int intervalMs) : RestingTimer (intervalMs), listener (polled) {}
        ~Timer() override { retire(); }

        bool hasRaised() override { return listener.isRaised(); }
        void pollListeners() override { listener.poll(); }

        TimerListener& listener;
    };

    Timer timer;
};

/** Whether any of the component is left once every parent has cut it to its own bounds. A vblank that is only
    minimised still counts, since asking the system costs more than the work that it would save. Message thread only.
*/
bool isInView (const juce::Component&);

/** Polls with the display's refresh, at most at the given rate, while some of the component is in view: in a window,
    and not scrolled away or covered by its parents' edges. What was raised meanwhile is reported once it is back.

    All the listeners of one window share its vertical-blank callback, so that an idle display costs only a look at its
    counter.
*/
struct Notifier::GraphicalListener : ListenerBase
{
    GraphicalListener (juce::Component* owner, int rateHz, const Notifiers& notifiers = {});
    ~GraphicalListener() override;

private:
    struct SharedVBlank;
    struct PeerFollower;

    Readiness getReadiness() override;
    void watchesChanged() override;
    void followPeer();
    void leaveVBlank();

    juce::Component& owner;
    const juce::uint32 intervalMs;
    juce::uint32 lastPollMs = juce::Time::getMillisecondCounter() - intervalMs;
    SharedVBlank* vblank = nullptr;
    std::unique_ptr<PeerFollower> follower;
};

/** The listeners that share one timer. A listener that watches a single notifier is skipped without touching it while
    that notifier's counter stays where the pool last saw it, so that an idle pool reads only contiguous memory and the
    counters. Listeners may join and leave from any thread, and during a poll.
*/
struct Notifier::ListenerPool : Nocopy
{
    virtual ~ListenerPool() = default;

    void add (ListenerBase&);
    void remove (ListenerBase&);
    void refresh (ListenerBase&);
    void pollAll();

    /** Whether pollAll would find a member raised, ready or not, but for those set aside as out of view. */
    bool isAnyRaised();

protected:
    /** Learns that a raised listener was out of view. It is skipped until unparkAll. */
    virtual void parked (ListenerBase&) {}

    void unparkAll();

private:
    struct Member
    {
        ListenerBase* listener;
        const Counter* soleCounter; // null when the listener watches some other number of notifiers
        std::uint32_t seen;
        bool isParked = false;
    };

    /** Whether a raised member may be polled now. */
    bool isReady (Member&);

    static Member describe (ListenerBase&);
    std::ptrdiff_t find (const ListenerBase&) const;

    // Locked, because hosts create and destroy plug-in instances on threads of their own. Recursive, so that a
    // listener's callback may create or destroy listeners of the same pool.
    juce::CriticalSection lock;
    std::vector<Member> members;
    std::ptrdiff_t polling = 0;
};

/** Polls on the one timer that all listeners of its rate share. */
template <int rateHz>
struct Notifier::PooledTimerListener : ListenerBase
{
    explicit PooledTimerListener (const Notifiers& notifiers = {}) : ListenerBase (notifiers) { pool->add (*this); }

    ~PooledTimerListener() override { pool->remove (*this); }

    /** Whether the shared timer rests. */
    bool isResting() const noexcept { return pool->isResting(); }

private:
    struct Pool : ListenerPool, RestingTimer
    {
        Pool() : RestingTimer (1000 / rateHz) {}
        ~Pool() override { retire(); }

        bool hasRaised() override { return isAnyRaised(); }

        void pollListeners() override
        {
            // A poll may take the last listener, and with it the pool, away: this keeps the pool until it returns.
            const juce::SharedResourcePointer<Pool> keepAlive;
            pollAll();
        }
    };

    void watchesChanged() override { pool->refresh (*this); }

    juce::SharedResourcePointer<Pool> pool;
};
} // namespace kiv
