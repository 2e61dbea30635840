#pragma once

#include "core/Nocopy.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kiv
{
/** A copy-on-write value that writers replace while one real-time thread reads it without waiting or freeing. */
template <typename Contents>
struct RTShared : Nocopy
{
    /** The audio thread's hold on the contents. Writers wait for it to end, so keep it to one block; never nest two. */
    struct Hold : Nocopy
    {
        explicit Hold (RTShared& shared) noexcept
            : slot (shared.audioSlot), held (slot.exchange (nullptr, std::memory_order_acquire))
        {
        }

        ~Hold() { slot.store (held, std::memory_order_release); }

        const Contents& operator*() const noexcept { return *held; }
        const Contents* operator->() const noexcept { return held; }

        auto begin() const noexcept { return held->begin(); }
        auto end() const noexcept { return held->end(); }

    private:
        std::atomic<const Contents*>& slot;
        const Contents* const held;
    };

    /** Audio thread: `for (auto& element : list.hold())`. */
    Hold hold() noexcept { return Hold (*this); }

    /** What the audio thread sees now, for reading on any other thread with no lock held. */
    Contents getCopy() const
    {
        const std::lock_guard lock (writers);
        return *current;
    }

    /** Locks other writers out until commit and returns a copy to change. */
    Contents& beginEdit()
    {
        std::unique_lock lock (writers);
        pending = std::make_unique<Contents> (*current);
        lock.release();
        return *pending;
    }

    /** Publishes the edit once the audio thread has let go, then frees the old contents on this thread. */
    void commit()
    {
        const auto retired = publish();
        writers.unlock();
    }

    /** beginEdit and commit around a function that changes the copy and calls nothing else. */
    template <typename Change>
    void edit (Change&& change)
    {
        change (beginEdit());
        commit();
    }

private:
    std::unique_ptr<Contents> publish() noexcept
    {
        for (const Contents* expected = current.get(); ! audioSlot.compare_exchange_strong (expected, pending.get());
             expected = current.get())
            std::this_thread::yield();

        return std::exchange (current, std::move (pending));
    }

    std::unique_ptr<Contents> current = std::make_unique<Contents>();
    std::atomic<const Contents*> audioSlot { current.get() };
    mutable std::mutex writers;
    std::unique_ptr<Contents> pending;
};

/** A list that owns its elements: one that is dropped dies on the writer's thread. */
template <typename Element>
using RTList = RTShared<std::vector<std::shared_ptr<Element>>>;

/** A list of elements that are owned elsewhere. */
template <typename Element>
using RTArray = RTShared<std::vector<Element*>>;
} // namespace kiv
