/*
 * Checks the test support itself: that the allocation guard notices heap use on its own thread and
 * no other, and that the environment delivers messages, timers and keyboard focus. The heap tests
 * pass their allocations through one shared pointer, so their actions depend on the order in which
 * they run.
 */
#include "support/AllocationGuard.h"
#include "support/Pump.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <thread>

namespace kiv::test
{
namespace
{
// Stricter than the usual alignment of new, so arrays of it go through the aligned forms of new
// and delete.
struct alignas (64) Aligned
{
    float value;
};

// Volatile, or the compiler would remove an allocation that nothing reads.
void* volatile block = nullptr;

void underGuard (void (*action)())
{
    // The guard begins and ends inside this call, so its report falls within the statement that
    // the test watches.
    const AllocationGuard guard;
    action();
}
} // namespace

TEST (AllocationGuardThreads, CatchesEveryWayToUseTheHeap)
{
    // Each release takes the block that an earlier entry left behind, with the function that
    // matches it: malloc, realloc, then free. Reordering them would free the wrong memory.
    void (*const actions[])() = {
        [] { block = new int; },         [] { delete static_cast<int*> (block); },
#if JUCE_LINUX
        [] { block = new Aligned[3]; },  [] { delete[] static_cast<Aligned*> (block); },
        [] { block = std::malloc (8); }, [] { block = std::realloc (block, 4096); },
        [] { std::free (block); },       [] { block = std::calloc (2, 8); },
        [] { std::free (block); },
#endif
    };

    // The macro wants exactly one failure, so an action that was reported twice would fail too.
    for (const auto action : actions)
        EXPECT_NONFATAL_FAILURE (underGuard (action), "allocated or freed");
}

TEST (AllocationGuardThreads, IgnoresOtherThreads)
{
    std::atomic<bool> guarded = false, allocated = false;

    // Started before the guard exists, because starting a thread may allocate on this one.
    const std::jthread other (
        [&]
        {
            guarded.wait (false);
            block = new int;
            delete static_cast<int*> (block);
            allocated = true;
            allocated.notify_one();
        });

    const AllocationGuard guard;
    // The two flags place the other thread's allocation within the guard's life: it waits for the
    // first, and the guard stays until the second.
    guarded = true;
    guarded.notify_one();
    allocated.wait (false);
}

TEST (TestEnvironment, DeliversMessagesAndTimersOnTheTestThread)
{
    auto posted = false, timed = false;
    juce::MessageManager::callAsync ([&] { posted = true; });
    juce::Timer::callAfterDelay (5, [&] { timed = true; });

    // One pass is enough for the posted message, while the timer needs time to run out. The last
    // check shows that a condition that stays false ends the wait with false.
    pumpPending();
    EXPECT_TRUE (posted);
    EXPECT_TRUE (pumpUntil ([&] { return timed; }));
    EXPECT_FALSE (pumpUntil ([] { return false; }, std::chrono::milliseconds (1)));
}

TEST (TestEnvironment, ShowsWindowsAndGivesThemTheKeyboard)
{
    juce::Component window;
    window.setWantsKeyboardFocus (true);
    window.setBounds (10, 10, 100, 100);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    window.setVisible (true);

    // Focus is asked for on every try, since the window system may not have shown the window yet.
    EXPECT_TRUE (pumpUntil (
        [&]
        {
            window.grabKeyboardFocus();
            return window.hasKeyboardFocus (false);
        }));
}

#if JUCE_LINUX
TEST (TestEnvironment, KeepsAwayFromTheRealHomeFolder)
{
    using juce::File;

    // The prefix is the one that TemporaryFolder gives its folders.
    for (const auto place : { File::userHomeDirectory, File::userApplicationDataDirectory, File::userDesktopDirectory })
        EXPECT_TRUE (File::getSpecialLocation (place).getFullPathName().contains ("kiv-test-"));
}
#endif
} // namespace kiv::test
