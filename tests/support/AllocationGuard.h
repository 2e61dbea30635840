#pragma once

#include <cstddef>
#include <source_location>

namespace kiv::test
{
/** Fails the running test if the thread that made it allocates or frees memory before it dies. Other threads are free
    to. It sees new and delete as well as malloc and its relatives, under the sanitizers too.

    To find the culprit, stop a debugger in kiv::test::noteGuardedHeapUse.
*/
struct AllocationGuard
{
    explicit AllocationGuard (std::source_location = std::source_location::current()) noexcept;
    ~AllocationGuard();

    AllocationGuard (const AllocationGuard&) = delete;
    AllocationGuard& operator= (const AllocationGuard&) = delete;

    /** The allocations and frees of this thread since the guard was made. */
    std::size_t getCount() const noexcept;

private:
    std::source_location place;
    std::size_t countAtStart;
};
} // namespace kiv::test
