/*
 * Checks the history behind the scopes: levels of minimum and maximum entries, each level covering
 * twice as many samples per entry as the one before, and a ring of the samples themselves. Pushes
 * of uneven length are compared with extremes worked out directly from the whole signal. The later
 * tests check what readers see: only published data, held steady while they read, except that a
 * clear shows at once. The last one does so against a writer on another thread.
 */
#include "core/dsp/ScopesProcessor.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

namespace kiv
{
TEST (MinMaxPyramid, EveryEntryHoldsTheExtremesOfItsSamplesHoweverTheyArrive)
{
    constexpr int size = 1000, numLevels = 11;

    // Whatever the ring of samples that the levels above are worked out from.
    for (const auto sampleRing : { MinMaxPyramid::SampleRing {}, MinMaxPyramid::SampleRing { 1777, 50 } })
    {
        MinMaxPyramid pyramid (size, numLevels, sampleRing);
        std::minstd_rand random;
        std::vector<float> signal;

        // Odd lengths leave entries half finished between pushes, 0 must change nothing, and 2500
        // exceeds the capacity of 1000.
        for (const size_t length : { 1u, 64u, 0u, 3u, 63u, 65u, 1u, 1u, 2500u, 7u })
        {
            for (size_t i = 0; i < length; ++i)
                signal.push_back (std::uniform_real_distribution (-1.0f, 1.0f) (random));

            pyramid.push (std::span (signal).last (length));

            for (int level = 0; level < numLevels; ++level)
            {
                const auto view = pyramid.getView (level);
                // The capacity halves with each level but never drops to 0: at level 10, 1000 >>
                // 10 is 0 and one entry remains.
                ASSERT_EQ (view.capacity, std::max (size >> level, 1));

                // The loop goes one age past the capacity, where an empty entry is expected.
                for (int age = 0; age <= view.capacity; ++age)
                {
                    MinMax expected;

                    // Only complete groups count. With 198 samples, level 2 has 198 >> 2 = 49
                    // entries, so age 0 is entry 48, made of samples 192 to 195, and the last two
                    // samples wait for more.
                    if (const auto entry = (int (signal.size()) >> level) - 1 - age; entry >= 0 && age < view.capacity)
                    {
                        const auto [low, high] = std::minmax_element (signal.begin() + (entry << level),
                                                                      signal.begin() + ((entry + 1) << level));
                        expected = { *low, *high };
                    }

                    ASSERT_EQ (view.getEntry (age), expected) << "level " << level << ", age " << age;
                }
            }
        }
    }
}

TEST (MinMaxPyramid, ItsSamplesReadBackAsARingWhoseStartRepeatsAfterItsEnd)
{
    // The ring is longer than the levels need, and shorter than some pushes.
    constexpr int length = 1301, span = 70;
    MinMaxPyramid pyramid (1000, 4, { length, span });
    std::vector<float> signal;

    const auto expectAllDelays = [&]
    {
        for (int delay = -2 * length; delay < 2 * length; ++delay)
        {
            // Must come before the read, as samples cleared earlier may still be in the ring. The
            // range is the one read below, from delay down to delay - span + 1.
            pyramid.silenceForgotten (delay - span + 1, delay);
            const auto* samples = pyramid.getSamplesFrom (delay);

            for (int i = 0; i < span; ++i)
            {
                // The remainder of a negative number is negative in C++, so length is added before
                // the second one: -1 becomes 1300, the oldest sample.
                const auto age = ((delay - i) % length + length) % length;
                const auto index = std::ssize (signal) - 1 - age;
                ASSERT_EQ (samples[i], index >= 0 ? signal[static_cast<size_t> (index)] : 0.0f)
                    << "delay " << delay << ", sample " << i;
            }
        }
    };

    for (const size_t count : { 5u, 64u, 1296u, 1u, 2500u, 63u })
    {
        for (size_t i = 0; i < count; ++i)
            signal.push_back (static_cast<float> (signal.size() + 1));

        pyramid.push (std::span (signal).last (count));
        expectAllDelays();
    }

    // The samples read back fall silent with the views, and those pushed after a clear come back.
    pyramid.clear();
    EXPECT_EQ (pyramid.getView (0).getEntry (0), MinMax {});
    // The signal keeps its length and turns to zeros, so the ages used in the check still fit.
    std::ranges::fill (signal, 0.0f);
    expectAllDelays();

    // After 7 samples nearly the whole ring must still read as silence, while 1400 overwrite all
    // 1301 of it.
    for (const size_t count : { 7u, 1400u })
    {
        pyramid.clear();
        std::ranges::fill (signal, 0.0f);

        for (size_t i = 0; i < count; ++i)
            signal.push_back (static_cast<float> (signal.size() + 1));

        pyramid.push (std::span (signal).last (count));
        expectAllDelays();
    }
}

TEST (ScopesProcessor, ReadersSeeOnlyWhatWasPublishedButAClearAtOnce)
{
    ScopesProcessor scopes (48000.0f, 2, 1024, 4);
    DynArray<Block> channels (2);
    channels[1].fill (0.5f);

    scopes.append (0, channels[0]);
    scopes.append (1, channels[1]);
    // Appended samples stay invisible until publish is called. The reader here is a temporary and
    // is gone after this statement.
    EXPECT_EQ (ScopesProcessor::Reader (scopes).getView (1, 0).written, 0);

    scopes.publish (6 * fixedOne);

    {
        const ScopesProcessor::Reader reader (scopes);
        const auto& view = reader.getView (1, 2);
        scopes.push (channels);

        EXPECT_EQ (view.written, 16);
        // The origin is scaled to the level's entries: 6 samples at level 2 are 6 / 4 = 1.5
        // entries. The 64 samples likewise make 16 entries, and the push made while the reader is
        // open doesn't add to them.
        EXPECT_EQ (view.originOffset, 3 * fixedOne / 2);
        EXPECT_EQ (view.getEntry (0), (MinMax { 0.5f, 0.5f }));

        scopes.clear();
        EXPECT_EQ (view.getEntry (0), MinMax());
    }

    // Only 3 samples of the block are pushed after the clear, so ages 0 to 2 hold 0.5 and age 3 is
    // empty.
    scopes.push (channels, 3);
    const ScopesProcessor::Reader reader (scopes);
    EXPECT_EQ (reader.getView (1, 0).getEntry (2).max, 0.5f);
    EXPECT_EQ (reader.getView (1, 0).getEntry (3).max, 0.0f);
}

TEST (ScopesProcessorThreads, ViewsOfAllLevelsBelongToOneMomentWhileTheWriterLapsThem)
{
    ScopesProcessor scopes (48000.0f, 1, 256, 4);
    DynArray<Block> channels (1);
    channels[0].fill (1.0f);
    std::atomic<bool> finished { false };

    // A jthread joins when it is destroyed. Declared after scopes, channels and finished, it ends
    // before they go, even if a failed assertion leaves the test early.
    std::jthread writer (
        [&]
        {
            // Every hundredth block, the first included, clears instead of pushing, so that clears
            // also meet open readers.
            for (int block = 0; block < 5000; ++block)
                block % 100 == 0 ? scopes.clear() : scopes.push (channels);

            finished = true;
        });

    while (! finished)
    {
        const ScopesProcessor::Reader reader (scopes);
        // One entry of level 3 covers 8 samples, so the two counts agree only if both levels were
        // published together.
        ASSERT_EQ (reader.getView (0, 0).written, reader.getView (0, 3).written * 8);

        for (int age = 0; age < 32; ++age)
        {
            const auto entry = reader.getView (0, 3).getEntry (age);
            // The signal is constantly 1, so an entry is either empty or exactly 1 to 1; a mixture
            // would mean that it was read while being written.
            ASSERT_TRUE (entry == MinMax() || entry == (MinMax { 1.0f, 1.0f }));
        }
    }
}
} // namespace kiv
