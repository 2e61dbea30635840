#pragma once

#include <cstddef>

#if defined(__SSE2__) || defined(_M_X64)
    #include <xmmintrin.h>
#endif

namespace kiv
{
/** Asks for the cache lines of a stretch that the next block will read or write. A ring that is used a block at a time
    is one stream among the many that the units keep, more than the processor's own prefetching follows, so without
    this each new line of it would stall the next block. Any thread; it never faults, whatever the address.
*/
template <typename Element>
void prefetch (const Element* first, size_t count) noexcept
{
#if defined(__SSE2__) || defined(_M_X64)
    constexpr size_t lineBytes = 64;
    const auto* bytes = reinterpret_cast<const char*> (first);

    for (size_t offset = 0; offset < count * sizeof (Element); offset += lineBytes)
        _mm_prefetch (bytes + offset, _MM_HINT_T0);
#else
    (void) first;
    (void) count;
#endif
}
} // namespace kiv
