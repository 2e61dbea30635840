/*
 * Pushes a counted take through the queue while a thread writes it out, then reads the WAV data
 * back and compares each sample.
 */
#include "engine/RecordingQueue.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace kiv::common
{
TEST (RecordingQueueThreads, ALongTakeKeepsItsOrderThroughManyTurnsOfTheRing)
{
    constexpr int sampleRate = 8000, length = 10 * sampleRate;

    std::vector<float> take (length);
    // Each sample is its own index, so a lost or swapped block shows. Floats hold whole numbers of
    // this size exactly.
    std::iota (take.begin(), take.end(), 0.0f);

    juce::WavAudioFormat wav;
    juce::MemoryBlock file;
    juce::TimeSliceThread thread ("Writer");
    ASSERT_TRUE (thread.startThread());

    {
        RecordingQueue queue (std::unique_ptr<juce::AudioFormatWriter> (wav.createWriterFor (
                                  new juce::MemoryOutputStream (file, false), sampleRate, 1, 32, {}, 0)),
                              thread);

        for (auto start = take.begin(); start != take.end(); start += blockSize)
        {
            std::array<Block, 1> channels;
            std::copy_n (start, blockSize, channels[0].begin());

            // A full ring refuses the block, so the same one is offered again.
            while (! queue.push (channels))
                std::this_thread::yield();
        }
    }

    // Read only after the queue's scope has ended, which completes the file.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (new juce::MemoryInputStream (file, false), true));
    ASSERT_NE (reader, nullptr);
    ASSERT_EQ (reader->lengthInSamples, length);

    std::vector<float> stored (length);
    reader->read (std::array { stored.data() }.data(), 1, 0, length);
    EXPECT_TRUE (stored == take);
}
} // namespace kiv::common
