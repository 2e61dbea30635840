#pragma once

#include <atomic>

namespace kiv
{
/** A reading that one thread publishes and others look at. It orders nothing else, so it costs a plain move. */
template <typename Value>
struct RTValue
{
    static_assert (std::atomic<Value>::is_always_lock_free);

    RTValue (Value initial = {}) noexcept : value (initial) {}
    RTValue (const RTValue& other) noexcept : value (other.get()) {}

    RTValue& operator= (const RTValue& other) noexcept { return *this = other.get(); }

    RTValue& operator= (Value newValue) noexcept
    {
        value.store (newValue, std::memory_order_relaxed);
        return *this;
    }

    Value get() const noexcept { return value.load (std::memory_order_relaxed); }
    operator Value() const noexcept { return get(); }

    Value exchange (Value newValue) noexcept { return value.exchange (newValue, std::memory_order_relaxed); }

private:
    std::atomic<Value> value;
};
} // namespace kiv
