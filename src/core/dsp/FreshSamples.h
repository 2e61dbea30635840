#pragma once

#include <algorithm>

namespace kiv
{
/** How much of a ring of past samples was written since the ring last forgot, so that forgetting costs the same
    whatever the ring's length. What lies further back reads as silence: a read silences it in place, and only the
    part it reaches. Used by the thread that writes the ring.

    Delays count back from the newest sample, 0 being that sample.
*/
struct FreshSamples
{
    /** A new ring holds nothing but silence, so nothing in it needs silencing. */
    explicit FreshSamples (int ringLength) noexcept : length (std::max (ringLength, 1)), count (length) {}

    void forget() noexcept { count = 0; }

    void add (int numSamples) noexcept { count = std::min (count + std::max (numSamples, 0), length); }

    /** The newest sample has become that many samples older without a write, as when a resync steps back. */
    void stepBack (int numSamples) noexcept { count = std::max (count - numSamples, 0); }

    /** The delays from here on may hold sound from before the ring forgot. */
    int getCount() const noexcept { return count; }

    /** Calls silence (first, last) for each stretch of delays in that range, oldest included, that was forgotten and
        may still hold what it held. Delays wrap round the ring, as the ring's own reads do.
    */
    template <typename Silence>
    void silenceForgotten (int newestDelay, int oldestDelay, Silence&& silence) const noexcept
    {
        if (count >= length) [[likely]]
            return;

        if (oldestDelay - newestDelay + 1 >= length)
            return silenceWithin (0, length - 1, silence);

        const auto oldest = (oldestDelay % length + length) % length;
        const auto newest = oldest - (oldestDelay - newestDelay);

        if (newest >= 0)
            return silenceWithin (newest, oldest, silence);

        silenceWithin (0, oldest, silence);
        silenceWithin (newest + length, length - 1, silence);
    }

private:
    template <typename Silence>
    void silenceWithin (int newest, int oldest, Silence& silence) const noexcept
    {
        if (const auto first = std::max (newest, count); first <= oldest)
            silence (first, oldest);
    }

    int length;
    int count;
};
} // namespace kiv
