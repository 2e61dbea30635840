/*
 * Counts the allocations and frees of a thread while an AllocationGuard lives on it, and fails the
 * test when the guard dies with a count above zero. How the heap is watched is settled at build
 * time: through a sanitizer's hooks, replacements for glibc's functions, or replacements for new
 * and delete. They report to noteHeapUse, which touches only thread-local counters.
 */
#include "support/AllocationGuard.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <new>

namespace kiv::test
{
namespace
{
// Constant-initialised, so that malloc can read them even before the program's dynamic
// initialisation has run.
constinit thread_local int numGuards = 0;
constinit thread_local std::size_t numHeapUses = 0;
} // namespace

#if defined(__GNUC__)
[[gnu::noinline]]
#endif
void noteGuardedHeapUse() noexcept
{
    ++numHeapUses;
}

static void noteHeapUse() noexcept
{
    if (numGuards > 0)
        noteGuardedHeapUse();
}

// numHeapUses is never reset, so guards can nest: an outer guard that began at 5 and an inner one
// that began at 7 report 3 and 1 once the counter reaches 8.
AllocationGuard::AllocationGuard (std::source_location where) noexcept : place (where), countAtStart (numHeapUses)
{
    ++numGuards;
}

AllocationGuard::~AllocationGuard()
{
    // Counting stops first, since the failure message allocates; under an outer guard it still
    // counts.
    --numGuards;

    if (const auto count = getCount(); count > 0)
        ADD_FAILURE_AT (place.file_name(), static_cast<int> (place.line()))
            << "Memory was allocated or freed " << count << " time(s) under an AllocationGuard";
}

std::size_t AllocationGuard::getCount() const noexcept { return numHeapUses - countAtStart; }
} // namespace kiv::test

using kiv::test::noteHeapUse;

#if KIV_SANITIZED

// A sanitizer owns the heap, and reports each use of it to hooks.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                          void (*) (const volatile void*));

[[maybe_unused]] static const int hooks =
    __sanitizer_install_malloc_and_free_hooks ([] (const volatile void*, std::size_t) { noteHeapUse(); },
                                               [] (const volatile void* block)
                                               {
                                                   if (block != nullptr)
                                                       noteHeapUse();
                                               });

#elif defined(__GLIBC__)

// A program's own malloc replaces the C library's for every library in the process, and new and delete end here too.
    #pragma GCC visibility push(default)
extern "C"
{
    // These reach glibc's allocator directly; a call to malloc from the functions below would
    // recurse.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);

    void* malloc (std::size_t size) noexcept
    {
        noteHeapUse();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteHeapUse();
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, std::size_t size) noexcept
    {
        noteHeapUse();
        return __libc_realloc (block, size);
    }

    void* memalign (std::size_t alignment, std::size_t size) noexcept
    {
        noteHeapUse();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept { return memalign (alignment, size); }

    int posix_memalign (void** block, std::size_t alignment, std::size_t size) noexcept
    {
        *block = memalign (alignment, size);
        return *block != nullptr ? 0 : ENOMEM;
    }

    // Freeing null does nothing, so it is no heap use.
    void free (void* block) noexcept
    {
        if (block != nullptr)
            noteHeapUse();

        __libc_free (block);
    }
}
    #pragma GCC visibility pop

#else

// Elsewhere only new and delete can be replaced.
void* operator new (std::size_t size)
{
    noteHeapUse();

    // malloc may return null for zero bytes, which would pass for a failure here, whereas new must
    // return a pointer.
    if (auto* block = std::malloc (size > 0 ? size : 1))
        return block;

    throw std::bad_alloc();
}

void operator delete (void* block) noexcept
{
    if (block != nullptr)
        noteHeapUse();

    std::free (block);
}

#endif
