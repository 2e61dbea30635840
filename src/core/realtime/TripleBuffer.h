#pragma once

#include "core/Nocopy.h"

#include <array>
#include <atomic>

namespace kiv
{
/** Hands the newest of a stream of records from one writing thread to one reading thread. Neither ever waits. */
template <typename Record>
struct TripleBuffer : Nocopy
{
    explicit TripleBuffer (const Record& initial = {}) : slots { initial, initial, initial } {}

    /** Writer: the slot to fill. It holds an older record, so fill all of it. */
    Record& getWriteSlot() noexcept { return slots[writing]; }

    void publish() noexcept { writing = spare.exchange (writing | fresh, std::memory_order_acq_rel) & ~fresh; }

    /** Reader: whether a record was published since the last read. */
    bool isFresh() const noexcept { return (spare.load (std::memory_order_relaxed) & fresh) != 0; }

    /** Reader: the newest record, valid until the next read. */
    const Record& read() noexcept
    {
        if (isFresh())
            reading = spare.exchange (reading, std::memory_order_acq_rel) & ~fresh;

        return slots[reading];
    }

private:
    static constexpr unsigned fresh = 4;

    std::array<Record, 3> slots;
    unsigned writing = 0;
    unsigned reading = 1;
    std::atomic<unsigned> spare { 2 };
};
} // namespace kiv
