#pragma once

#include <algorithm>

namespace kiv
{
/** How much of a ring of past samples was written since the ring last forgot, so that forgetting costs the same
    whatever the ring's length. What lies further back reads as silence: before its reads, a reader names the stretch
    that they reach, which is silenced in place, and only that. Used by the thread that writes the ring.

    Delays count back from the newest sample, 0 being that sample.
*/
struct FreshSamples
{
    /** A new ring holds nothing but silence, so nothing in it needs silencing. */
    explicit FreshSamples (int ringLength) noexcept : length (std::max (ringLength, 1)), count (length) {}

    void forget() noexcept
    {
        count = 0;
        silenced = {};
    }

    void add (int numSamples) noexcept
    {
        numSamples = std::max (numSamples, 0);
        count = std::min (count + numSamples, length);
        silenced = { std::max (silenced.newest + numSamples, count),
                     std::min (silenced.oldest + numSamples, length - 1) };
    }

    /** The newest sample has become that many samples older without a write, as when a resync steps back. */
    void stepBack (int numSamples) noexcept
    {
        count = std::max (count - numSamples, 0);
        silenced = { std::max (silenced.newest - numSamples, count), silenced.oldest - numSamples };
    }

    /** Whether some delay still holds what it held before the ring forgot. */
    bool holdsForgotten() const noexcept { return count < length; }

    /** The same for the delays in that range, oldest included, leaving out those silenced already. */
    bool holdsForgotten (int newestDelay, int oldestDelay) const noexcept
    {
        if (! holdsForgotten()) [[likely]]
            return false;

        if (newestDelay < 0 || oldestDelay >= length)
            return true;

        newestDelay = std::max (newestDelay, count);
        return newestDelay <= oldestDelay && (newestDelay < silenced.newest || oldestDelay > silenced.oldest);
    }

    /** Calls silence (first, last) for each stretch of delays in that range, oldest included, that was forgotten and
        may still hold what it held. Delays wrap round the ring, as the ring's own reads do.
    */
    template <typename Silence>
    void silenceForgotten (int newestDelay, int oldestDelay, Silence&& silence) noexcept
    {
        if (! holdsForgotten()) [[likely]]
            return;

        // Most reads lie within one lap of the ring, and many where it was written since it forgot.
        if (newestDelay >= 0 && oldestDelay < length) [[likely]]
        {
            if (oldestDelay >= count)
                silenceWithin ({ newestDelay, oldestDelay }, silence);

            return;
        }

        if (oldestDelay - newestDelay + 1 >= length)
            return silenceWithin ({ 0, length - 1 }, silence);

        const auto oldest = (oldestDelay % length + length) % length;
        const auto newest = oldest - (oldestDelay - newestDelay);

        if (newest >= 0)
            return silenceWithin ({ newest, oldest }, silence);

        silenceWithin ({ 0, oldest }, silence);
        silenceWithin ({ newest + length, length - 1 }, silence);
    }

private:
    /** Empty when the newest delay is the older. */
    struct Stretch
    {
        int newest = 0, oldest = -1;
    };

    /** Silences the forgotten part of the stretch, leaving out the one that it remembers as silence already. Of two
        apart, it remembers the newer: the reader there extends it further back with every block, over where readers
        of longer delays come as time goes on, so that those find their samples silenced too.
    */
    template <typename Silence>
    void silenceWithin (Stretch wanted, Silence& silence) noexcept
    {
        wanted.newest = std::max (wanted.newest, count);

        if (wanted.newest > wanted.oldest)
            return;

        if (wanted.newest > silenced.oldest + 1 || wanted.oldest < silenced.newest - 1
            || silenced.newest > silenced.oldest)
        {
            silence (wanted.newest, wanted.oldest);

            if (wanted.newest <= silenced.newest || silenced.newest > silenced.oldest)
                silenced = wanted;

            return;
        }

        if (wanted.newest < silenced.newest)
            silence (wanted.newest, silenced.newest - 1);

        if (wanted.oldest > silenced.oldest)
            silence (silenced.oldest + 1, wanted.oldest);

        silenced = { std::min (wanted.newest, silenced.newest), std::max (wanted.oldest, silenced.oldest) };
    }

    int length;
    int count;

    /** Forgotten samples that are silence already. */
    Stretch silenced;
};
} // namespace kiv
