/*
 * Checks a ring of samples that is read by delay, across its wrap, with cubic interpolation,
 * through a fading resync and after a cheap form of clearing. Most checks first write a rising
 * count, so that a sample's value tells its age: the sample at a given delay is the newest value
 * minus that delay. The forgetting test runs two rings side by side, one forgotten and one wiped,
 * and expects equal reads from both.
 */
#include "core/dsp/DelayBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace kiv
{
namespace
{
/** Writes 1, 2, 3 and so on in pieces of every length from 0 to a block, and returns the last value. */
float writeCount (DelayBuffer& ring)
{
    auto next = 1.0f;

    // The lengths 0 to 64 add up to 2080 samples, which fills either ring several times over with
    // writes that start at many different slots.
    for (size_t length = 0; length <= blockSize; ++length)
    {
        std::vector<float> piece (length);
        std::iota (piece.begin(), piece.end(), next);
        ring.write (piece);
        next += float (length);
    }

    return next - 1.0f;
}
} // namespace

TEST (DelayBuffer, ReadsAtAnyDelayAcrossTheWrap)
{
    // One ring is shorter than a block and one longer.
    for (const auto length : { 50, 301 })
    {
        DelayBuffer ring (length);
        const auto newest = writeCount (ring);

        // Delays wrap in both directions, and 10 * length keeps the remainder positive. With
        // length 50, delay 0 and ahead 1 it is 499 % 50 = 49, the oldest sample. Index 127 must be
        // readable from each start, so the ring has to continue past its end.
        for (int delay = -2 * length; delay < 3 * length; ++delay)
            for (const auto ahead : { 0, 1, 127 })
                ASSERT_EQ (ring.getSamplesFrom (delay)[ahead], newest - float ((delay - ahead + 10 * length) % length))
                    << delay;

        // The four points are delay to delay + 3 and the result lies between the middle two, hence
        // 1 + 1/4 behind the given delay. Stopping at length - 3 keeps the oldest and the newest
        // samples out of one interpolation.
        for (int delay = 0; delay < length - 3; ++delay)
            ASSERT_FLOAT_EQ (ring.readCubic (delay * fixedOne + fixedOne / 4), newest - float (delay) - 1.25f);

        // The last piece reaches beyond the ring's end, as with slots 32 to 63 of 50, and must be
        // accepted.
        for (int slot = 0; slot < length; slot += 32)
            ring.clear (slot, 32);

        // The written values are all positive, so the sum is 0 only if both samples were cleared,
        // the one read past the ring's end included.
        for (int delay = 0; delay < length; ++delay)
            ASSERT_EQ (ring.getSamplesFrom (delay)[0] + ring.getSamplesFrom (delay)[127], 0.0f);
    }
}

TEST (DelayBuffer, ResyncFadesTheNewSignalInOverTheNewestSamples)
{
    DelayBuffer ring (301);
    const auto newest = writeCount (ring);
    const Block silence {};

    ring.startResync (100);
    EXPECT_EQ (ring.getSample (0), newest - 100.0f);

    ring.write (silence);
    // 64 of the 100 samples of the fade are written by now, which leaves 36.
    EXPECT_EQ (ring.getResyncRemaining(), 36);
    ring.write (silence);

    // Here i counts samples since the resync began. The old signal carries on from newest - 99 at
    // i = 0, has fallen to half at i = 50 and is gone from i = 100, where only the new silence is
    // left.
    for (int i = -5; i < 128; ++i)
        ASSERT_NEAR (ring.getSample (127 - i),
                     (newest - 99.0f + float (i)) * std::clamp (1.0f - float (i) / 100.0f, 0.0f, 1.0f), 1e-3f)
            << i;
}

TEST (DelayBuffer, ASecondResyncStartsOverTheSameStretch)
{
    DelayBuffer ring (301);
    const auto newest = writeCount (ring);

    ring.startResync (100);
    ring.write (Block {});
    ring.startResync (100);
    // 64 samples were written since the first resync. Stepping back a further 100 from there would
    // give newest - 136, so the second must return to where the first began.
    EXPECT_EQ (ring.getSample (0), newest - 100.0f);
}

TEST (DelayBuffer, AfterForgettingEveryReadGivesWhatAWipeWouldGive)
{
    constexpr int length = 301, span = 2 * blockSize;
    using Steps = std::function<void (DelayBuffer&, float& next)>;

    // Each ring is given its own counter, so that both receive the same values.
    const auto write = [] (DelayBuffer& ring, float& next, int count)
    {
        std::vector<float> samples (static_cast<size_t> (count));
        std::iota (samples.begin(), samples.end(), next);
        next += static_cast<float> (count);
        ring.write (samples);
    };

    // What happens around the pause: a resync under way, a resync over a few fresh samples, more than the ring holds.
    const std::vector<std::tuple<const char*, Steps, Steps>> cases {
        { "plain writes", [] (DelayBuffer&, float&) {},
          [&] (DelayBuffer& ring, float& next) { write (ring, next, 70); } },
        { "a resync under way",
          [&] (DelayBuffer& ring, float& next)
          {
              ring.startResync (100);
              write (ring, next, 30);
          },
          [&] (DelayBuffer& ring, float& next) { write (ring, next, 90); } },
        { "a resync just after", [] (DelayBuffer&, float&) {},
          [&] (DelayBuffer& ring, float& next)
          {
              // Only 10 samples are fresh here, so a resync over 100 reaches back into forgotten
              // ones, which must then count as silence.
              write (ring, next, 10);
              ring.startResync (100);
              write (ring, next, 64);
              ring.startResync (50);
              write (ring, next, 20);
          } },
        { "the ring written over", [] (DelayBuffer&, float&) {},
          [&] (DelayBuffer& ring, float& next)
          {
              for (int i = 0; i < 6; ++i)
                  write (ring, next, 64);
          } },
    };

    for (const auto& [name, before, after] : cases)
    {
        SCOPED_TRACE (name);
        DelayBuffer forgetting (length, span), wiped (length, span);
        auto next = writeCount (forgetting) + 1.0f;
        writeCount (wiped);

        auto nextWiped = next;
        before (forgetting, next);
        before (wiped, nextWiped);
        // The old samples may stay in memory after this and are silenced only when a read is about
        // to reach them, while clear() wipes the other ring at once.
        forgetting.forget();
        wiped.clear();

        after (forgetting, next);
        after (wiped, nextWiped);

        // Each read is told to both rings first, as a reader tells its ring, of exactly the samples that it reaches,
        // and only if the ring says that they may still hold anything forgotten.
        const auto readBoth = [&] (int newestDelay, int oldestDelay, const auto& read)
        {
            for (auto* ring : { &forgetting, &wiped })
                if (ring->holdsForgotten (newestDelay, oldestDelay))
                    ring->silenceForgotten (newestDelay, oldestDelay);

            return std::pair { read (forgetting), read (wiped) };
        };

        // From both ends in turn, as readers far apart would.
        for (int i = 0; i < length; ++i)
        {
            // Gives 0, 300, 1, 299 and so on, meeting in the middle, so that each delay comes up
            // once.
            const auto delay = i % 2 == 0 ? i / 2 : length - 1 - i / 2;

            const auto [cubic, wipedCubic] = readBoth (delay, delay + 3, [delay] (const DelayBuffer& ring)
                                                       { return ring.readCubic (delay * fixedOne + fixedOne / 4); });
            ASSERT_EQ (cubic, wipedCubic) << delay;

            for (const auto count : { 1, span })
            {
                // Index count - 1 is the newest sample of the stretch. For a count of 128 its
                // delay is often negative, which wraps round to the oldest samples.
                const auto [sample, wipedSample] =
                    readBoth (delay - count + 1, delay, [delay, count] (const DelayBuffer& ring)
                              { return ring.getSamplesFrom (delay)[count - 1]; });
                ASSERT_EQ (sample, wipedSample) << delay << ", " << count;
            }
        }
    }
}

TEST (Interpolation, BothCubicFormsFollowAParabolaExactly)
{
    for (const auto t : { 0.0f, 0.3f, 1.0f })
    {
        // The points are the squares of 0 to 3, and t runs from the second to the third, so the
        // exact result is (1 + t) squared: 1 at t = 0 and 4 at t = 1.
        EXPECT_NEAR (interpolateCubic (0.0f, 1.0f, 4.0f, 9.0f, t), (1 + t) * (1 + t), 1e-6f);
        EXPECT_NEAR (CubicWeights (t).apply (0.3f, -1.0f, 0.7f, 0.1f), interpolateCubic (0.3f, -1.0f, 0.7f, 0.1f, t),
                     1e-6f);
    }
}
} // namespace kiv
