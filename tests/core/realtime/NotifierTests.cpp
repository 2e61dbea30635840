#include "core/realtime/Notifier.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <array>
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
        for (auto& listener : listeners)
            if (listener != nullptr)
                pool.remove (*listener);
    }

    void destroy (int index)
    {
        auto& listener = listeners[static_cast<size_t> (index)];
        pool.remove (*listener);
        listener.reset();
    }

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

            if (std::exchange (left, true))
                return;

            if (leaving == 1)
                fixture.pool.remove (listener);
            else
                fixture.destroy (leaving);
        };

        fixture.pool.pollAll();
        EXPECT_EQ (fixture.calls, afterFirst) << "leaving " << leaving;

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

    ASSERT_TRUE (pumpUntil ([&] { return calls == 1; }));
    listener.listenTo (second, false);
    second.notify();
    EXPECT_TRUE (pumpUntil ([&] { return calls == 2; }));
}
} // namespace kiv::test
