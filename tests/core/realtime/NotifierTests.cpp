/*
 * Checks how listeners learn that a notifier was raised. Raising only leaves a mark, which a
 * listener finds at its next poll and reports through onChange; several marks before a poll make
 * one report. Polls come from the test itself, from timers or from the refresh of a window, and
 * the message loop is pumped until the expected counts are reached. The first poll reports without
 * any mark, so counts start at 1. Several tests destroy listeners in the middle of a poll.
 */
#include "core/realtime/Notifier.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace kiv::test
{
namespace
{
/** Listeners in a pool that the test polls by hand, each counting its calls. */
struct PoolOfFour
{
    static constexpr int count = 4;

    PoolOfFour()
    {
        for (int index = 0; index < count; ++index)
        {
            auto& listener = *listeners.emplace_back (std::make_unique<Notifier::ListenerBase> (
                Notifier::ListenerBase::Notifiers { &notifiers[static_cast<size_t> (index)] }));
            listener.onChange = [this, index] { ++calls[static_cast<size_t> (index)]; };
            pool.add (listener);
        }
    }

    ~PoolOfFour()
    {
        // Destroyed listeners leave a null slot and are passed over. One that left the pool by
        // itself is still here and is removed a second time, which the pool has to tolerate.
        for (auto& listener : listeners)
            if (listener != nullptr)
                pool.remove (*listener);
    }

    // Takes the listener out of the pool before destroying it, and keeps its slot so that the
    // other indices stay valid.
    void destroy (int index)
    {
        auto& listener = listeners[static_cast<size_t> (index)];
        pool.remove (*listener);
        listener.reset();
    }

    // A test unpacks these members by position, so their order matters there. The notifiers come
    // first and thus outlive the listeners that refer to them.
    std::array<Notifier, count> notifiers;
    std::vector<std::unique_ptr<Notifier::ListenerBase>> listeners;
    std::array<int, count> calls {};
    Notifier::ListenerPool pool;
};
} // namespace

TEST (NotifierPool, ReportsTheFirstPollAndThenOnlyWhatWasRaised)
{
    PoolOfFour fixture;
    auto& [notifiers, listeners, calls, pool] = fixture;
    pool.pollAll();
    EXPECT_EQ (calls, (std::array { 1, 1, 1, 1 }));

    pool.pollAll();
    EXPECT_EQ (calls, (std::array { 1, 1, 1, 1 }));

    // Two marks before one poll make a single report, and the second poll below finds nothing
    // left.
    notifiers[2].notify();
    notifiers[2].notify();
    pool.pollAll();
    pool.pollAll();
    EXPECT_EQ (calls, (std::array { 1, 1, 2, 1 }));

    // A poll made elsewhere leaves nothing for the pool to report.
    notifiers[1].notify();
    listeners[1]->poll();
    pool.pollAll();
    EXPECT_EQ (calls, (std::array { 1, 2, 2, 1 }));
}

TEST (NotifierPool, ListenersMayLeaveDuringAPoll)
{
    struct Case
    {
        int leaving;
        // The counts show who was polled. Listener 0 has already reported when 1 destroys it,
        // giving 1, 1, 1, 1; listener 2 goes before its turn, giving 1, 1, 0, 1.
        std::array<int, PoolOfFour::count> afterFirst;
        std::array<int, PoolOfFour::count> afterSecond;
    };

    // Listener 1 destroys the one given, before or after itself, or leaves the pool itself.
    for (const auto& [leaving, afterFirst, afterSecond] :
         { Case { 0, { 1, 1, 1, 1 }, { 1, 2, 2, 2 } }, Case { 1, { 1, 1, 1, 1 }, { 2, 1, 2, 2 } },
           Case { 2, { 1, 1, 0, 1 }, { 2, 2, 0, 2 } }, Case { 3, { 1, 1, 1, 0 }, { 2, 2, 2, 0 } } })
    {
        PoolOfFour fixture;
        auto& listener = *fixture.listeners[1];
        listener.onChange = [&, left = false]() mutable
        {
            ++fixture.calls[1];

            // Only the first report makes a listener leave; destroying the same slot again would
            // use a null pointer.
            if (std::exchange (left, true))
                return;

            // Here the listener only leaves the pool. Destroying it would also destroy the
            // function that is still running.
            if (leaving == 1)
                fixture.pool.remove (listener);
            else
                fixture.destroy (leaving);
        };

        fixture.pool.pollAll();
        EXPECT_EQ (fixture.calls, afterFirst) << "leaving " << leaving;

        // Everyone still in the pool now reports once more, while the one that left keeps its
        // count.
        for (auto& notifier : fixture.notifiers)
            notifier.notify();

        fixture.pool.pollAll();
        EXPECT_EQ (fixture.calls, afterSecond) << "leaving " << leaving;
    }
}

TEST (NotifierPooledTimerListener, HearsANotifierAddedAfterItJoined)
{
    Notifier first;
    Notifier second;
    Notifier::PooledTimerListener<60> listener { { &first } };
    auto calls = 0;
    listener.onChange = [&] { ++calls; };

    // Waits for the first report, so that the next one can only come from the second notifier.
    ASSERT_TRUE (pumpUntil ([&] { return calls == 1; }));
    listener.listenTo (second, false);
    second.notify();
    EXPECT_TRUE (pumpUntil ([&] { return calls == 2; }));
}

TEST (NotifierPooledTimerListener, TheLastListenerMayLeaveInItsOwnReport)
{
    // No other listener has this rate, so the pool goes with this one, in the middle of its poll.
    Notifier notifier;
    std::optional<Notifier::PooledTimerListener<50>> listener;
    listener.emplace (Notifier::ListenerBase::Notifiers { &notifier });
    // Resetting destroys the listener along with the function being run, so the poll may touch
    // neither once this returns.
    listener->onChange = [&] { listener.reset(); };

    EXPECT_TRUE (pumpUntil ([&] { return ! listener.has_value(); }));
}

namespace
{
/** A window of its own on the desktop, holding a few displays that each count the reports of a graphical listener. */
struct ShownWindow
{
    struct Display : juce::Component
    {
        explicit Display (Notifier& notifier)
        {
            listener.emplace (this, 60, Notifier::ListenerBase::Notifiers { &notifier });
            listener->onChange = [this] { ++calls; };
        }

        // Optional, so that a test can take the listener away while its component stays.
        std::optional<Notifier::GraphicalListener> listener;
        int calls = 0;
    };

    explicit ShownWindow (std::array<Notifier, 3>& notifiers)
    {
        window.setBounds (0, 0, 300, 100);

        for (auto& notifier : notifiers)
        {
            auto& display = *displays.emplace_back (std::make_unique<Display> (notifier));
            window.addAndMakeVisible (display);
            // Places the displays side by side at x = 0, 100 and 200, which fills the 300 pixels
            // of the window.
            display.setBounds (100 * static_cast<int> (displays.size() - 1), 0, 100, 100);
        }

        window.addToDesktop (0);
        window.setVisible (true);
    }

    // Must not be asked about a display that was moved out or destroyed, as its slot is then null.
    int callsOf (size_t index) const { return displays[index]->calls; }

    juce::Component window;
    std::vector<std::unique_ptr<Display>> displays;
};
} // namespace

TEST (NotifierGraphicalListener, ReportsWhileInViewAndWhatWasRaisedOnceBack)
{
    std::array<Notifier, 3> notifiers;
    ShownWindow shown (notifiers);
    ASSERT_TRUE (
        pumpUntil ([&] { return shown.callsOf (0) == 1 && shown.callsOf (1) == 1 && shown.callsOf (2) == 1; }));

    // Two ways of being out of view: made invisible, and placed at x = 400 beyond the right edge
    // of the window.
    shown.displays[1]->setVisible (false);
    shown.displays[2]->setTopLeftPosition (400, 0);

    for (auto& notifier : notifiers)
        notifier.notify();

    ASSERT_TRUE (pumpUntil ([&] { return shown.callsOf (0) == 2; }));
    // The visible display has reported by now; the extra time gives the other two a chance to
    // report wrongly.
    pumpFor (std::chrono::milliseconds (100));
    EXPECT_EQ (shown.callsOf (1), 1);
    EXPECT_EQ (shown.callsOf (2), 1);

    shown.displays[1]->setVisible (true);
    shown.displays[2]->setTopLeftPosition (200, 0);
    // The mark raised while they were out of view was kept, and brings one report each. The
    // display that stayed visible has nothing new to tell.
    EXPECT_TRUE (pumpUntil ([&] { return shown.callsOf (1) == 2 && shown.callsOf (2) == 2; }));
    EXPECT_EQ (shown.callsOf (0), 2);
}

TEST (NotifierGraphicalListener, ReportsOnceAParentBringsItBackIntoView)
{
    std::array<Notifier, 3> notifiers;
    ShownWindow shown (notifiers);
    juce::Component holder;
    shown.window.addAndMakeVisible (holder);
    holder.setBounds (0, 0, 100, 100);
    // Moves the display out of the window into the holder. From here on only the holder changes,
    // so the listener has to notice what happens to a parent.
    holder.addAndMakeVisible (*shown.displays[0]);
    shown.displays[0]->setTopLeftPosition (0, 0);
    ASSERT_TRUE (pumpUntil ([&] { return shown.callsOf (0) == 1; }));

    // Each pair hides the display and shows it again: by moving the holder below the window, by
    // making it invisible, and by giving it no height.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> hideAndShow {
        { [&] { holder.setTopLeftPosition (0, 200); }, [&] { holder.setTopLeftPosition (0, 0); } },
        { [&] { holder.setVisible (false); }, [&] { holder.setVisible (true); } },
        { [&] { holder.setSize (100, 0); }, [&] { holder.setSize (100, 100); } },
    };

    for (const auto& [hide, show] : hideAndShow)
    {
        const auto calls = shown.callsOf (0);
        hide();
        notifiers[0].notify();
        pumpFor (std::chrono::milliseconds (100));
        // The mark must wait while the display is hidden and then cause exactly one report.
        EXPECT_EQ (shown.callsOf (0), calls);

        show();
        EXPECT_TRUE (pumpUntil ([&] { return shown.callsOf (0) == calls + 1; }));
    }
}

TEST (NotifierGraphicalListener, FollowsItsComponentToAnotherWindowAndMayLeaveDuringAPoll)
{
    std::array<Notifier, 3> notifiers;
    auto first = std::make_unique<ShownWindow> (notifiers);
    ShownWindow second (notifiers);
    ASSERT_TRUE (pumpUntil ([&] { return first->callsOf (0) == 1 && second.callsOf (0) == 1; }));

    // Ownership passes to the test, so the display survives the window it came from, which is
    // destroyed two lines below.
    const auto moved = std::move (first->displays[0]);
    second.window.addAndMakeVisible (*moved);
    first.reset();

    // Once moved, it takes two of its new neighbours away.
    moved->listener->onChange = [&]
    {
        ++moved->calls;
        // One neighbour loses only its listener and the other is destroyed whole, both during the
        // poll that called this. In later reports the two resets do nothing.
        second.displays[1]->listener.reset();
        second.displays[2].reset();
    };

    for (auto& notifier : notifiers)
        notifier.notify();

    ASSERT_TRUE (pumpUntil ([&] { return moved->calls == 2 && second.callsOf (0) == 2; }));

    for (auto& notifier : notifiers)
        notifier.notify();

    EXPECT_TRUE (pumpUntil ([&] { return moved->calls == 3 && second.callsOf (0) == 3; }));
    // The first report and one more: display 1 was polled before its listener was taken away, and
    // the last round no longer reaches it.
    EXPECT_EQ (second.callsOf (1), 2);
}

namespace
{
/** A listener on a timer of its own and one on a pooled timer, both on one notifier, counting their reports. */
struct TwoTimers
{
    TwoTimers()
    {
        own.onChange = [this] { ++ownCalls; };
        pooled.onChange = [this] { ++pooledCalls; };
    }

    bool areResting() const { return own.isResting() && pooled.isResting(); }
    // Not the opposite of resting: with one timer resting and the other awake, both functions
    // return false.
    bool areAwake() const { return ! own.isResting() && ! pooled.isResting(); }
    bool haveReported (int times) const { return ownCalls == times && pooledCalls == times; }

    // Declared before the listeners that refer to it, so it is destroyed after them.
    Notifier notifier;
    Notifier::TimerListener own { 30, { &notifier } };

    // No other listener has this rate, so that no other test shares its timer.
    Notifier::PooledTimerListener<40> pooled { { &notifier } };
    int ownCalls = 0, pooledCalls = 0;
};
} // namespace

TEST (NotifierRestingTimer, RestsOnlyWhileAWindowCanWakeItAndWakesWhenRaised)
{
    TwoTimers timers;
    ASSERT_TRUE (pumpUntil ([&] { return timers.haveReported (1); }));

    // Nothing else would look at the counters.
    pumpFor (std::chrono::milliseconds (500));
    // Without a window no refresh could wake the timers, so they must keep polling however long
    // nothing happens.
    EXPECT_TRUE (timers.areAwake());

    std::array<Notifier, 3> notifiers;
    auto shown = std::make_unique<ShownWindow> (notifiers);

    for (int raise = 2; raise <= 3; ++raise)
    {
        // Resting has to be reached before the mark is raised, or a timer still awake would find
        // it without being woken.
        ASSERT_TRUE (pumpUntil ([&] { return timers.areResting(); })) << raise;
        timers.notifier.notify();
        ASSERT_TRUE (pumpUntil ([&] { return timers.haveReported (raise); })) << raise;
        EXPECT_TRUE (timers.areAwake()) << raise;
    }

    // The window goes with its listeners still in it: the blank that was to wake the timers stops unseen.
    ASSERT_TRUE (pumpUntil ([&] { return timers.areResting(); }));
    shown->window.removeFromDesktop();
    // With the window gone the timers have to wake by themselves, or the next mark would go
    // unnoticed.
    ASSERT_TRUE (pumpUntil ([&] { return timers.areAwake(); }));

    timers.notifier.notify();
    EXPECT_TRUE (pumpUntil ([&] { return timers.haveReported (4); }));
}

TEST (NotifierRestingTimer, MayBeDestroyedByThePollThatWokeIt)
{
    std::array<Notifier, 3> notifiers;
    const ShownWindow shown (notifiers);
    std::optional<TwoTimers> timers;
    timers.emplace();
    ASSERT_TRUE (pumpUntil ([&] { return timers->areResting(); }));

    // Destroys both listeners and their notifier from within the report of one of them. As both
    // were resting, that report comes from the poll that woke them.
    timers->pooled.onChange = [&] { timers.reset(); };
    timers->notifier.notify();
    EXPECT_TRUE (pumpUntil ([&] { return ! timers.has_value(); }));
}
} // namespace kiv::test
