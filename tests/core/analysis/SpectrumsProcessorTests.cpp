/*
 * Pushes a sine tone block by block into the spectrum processor and checks the levels that its own
 * thread works out. The fixture is also the registered renderer: each finished frame calls it back
 * on that thread, where it counts frames and can stall on purpose. Tests push audio, wait for the
 * count to reach a number and then read a level under the spectrum's lock.
 */
#include "core/analysis/SpectrumsProcessor.h"

#include "support/AllocationGuard.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <numbers>
#include <thread>

namespace kiv
{
namespace
{
struct SpectrumsProcessorThreads : testing::Test, SpectrumsProcessor::Renderer
{
    static constexpr float sampleRate = 48000.0f;
    // Bin 40 of 256 at 48000 Hz is 40 * 48000 / 256 = 7500 Hz, a whole number of cycles in each
    // frame.
    static constexpr int size = 256, toneBin = 40;

    void SetUp() override
    {
        processor.setFftSize (size);
        processor.addRenderer (*this);
    }

    void TearDown() override
    {
        // Frees a callback that may still be stalled before the renderer is removed. The event
        // resets only by hand, so later waits pass as well.
        mayReturn.signal();
        processor.removeRenderer (*this);
    }

    void spectrumsUpdated() override
    {
        ++frames;

        if (stalled)
            mayReturn.wait();
    }

    /** A tone on the first channel and silence on the second. At this size a block is one hop. */
    void push (float amplitude, int numBlocks = 1)
    {
        std::array<Block, 2> channels {};

        for (int block = 0; block < numBlocks; ++block)
        {
            // The time runs on from block to block, so the tone has no jump where they meet.
            for (auto& sample : channels[0])
                sample = amplitude * static_cast<float> (std::sin (2.0 * std::numbers::pi * toneBin * time++ / size));

            const test::AllocationGuard guard;
            processor.pushBlock (channels);
        }
    }

    void waitForFrames (int count)
    {
        ASSERT_TRUE (test::pumpUntil ([&] { return frames >= count; }));
    }

    void analyse (float amplitude, int numFrames)
    {
        // Taken before the push, because the count can rise while blocks are still going in.
        const auto expected = frames + numFrames;
        // The first frame needs a full window, which is overlap blocks. After that each block
        // completes one more frame.
        push (amplitude, numFrames + (frames == 0 ? SpectrumsProcessor::overlap - 1 : 0));
        waitForFrames (expected);
    }

    float getLevel (int channel, int bin) const
    {
        const auto& spectrum = processor.getSpectrum (channel);
        const juce::ScopedReadLock reading (spectrum.lock);
        return spectrum.getOutput()[static_cast<size_t> (bin)];
    }

    SpectrumsProcessor processor { sampleRate, 2 };
    std::atomic<int> frames { 0 };
    std::atomic<bool> stalled { false };
    juce::WaitableEvent mayReturn { true };
    int time = 0;
};

TEST_F (SpectrumsProcessorThreads, AToneReadsItsLevelOnceFourFramesAreAveraged)
{
    // The level before any frame is -120, which differs from the -150 that analysed silence gives.
    EXPECT_EQ (getLevel (0, toneBin), -120.0f);

    analyse (0.5f, 1);
    // Four frames are averaged and three are still empty: 0.5 / 4 = 0.125, which is -18.06 dB.
    // With all four filled it is 0.5, or -6.02 dB.
    EXPECT_NEAR (getLevel (0, toneBin), -18.06f, 0.05f);

    analyse (0.5f, 3);
    EXPECT_EQ (frames, 4);
    EXPECT_NEAR (getLevel (0, toneBin), -6.02f, 0.05f);
    EXPECT_LT (getLevel (0, toneBin + 6), -90.0f);
    EXPECT_EQ (getLevel (1, toneBin), -150.0f);

    // A disabled spectrum keeps its last level, although the frames pushed now are silent.
    processor.getSpectrum (0).enabled = false;
    analyse (0.0f, 8);
    EXPECT_NEAR (getLevel (0, toneBin), -6.02f, 0.05f);
}

TEST_F (SpectrumsProcessorThreads, FallsBySixtyDecibelsInTheReleaseTime)
{
    // A release of 100 blocks for 60 dB makes 0.6 dB per frame, so the 10 frames measured below
    // fall by 6 dB.
    processor.setReleaseTime (100.0f * blockSize / sampleRate);
    analyse (1.0f, 4);
    // These frames first clear the tone from the overlapping windows and the average, so that only
    // the release is measured.
    analyse (0.0f, 8);

    const auto before = getLevel (0, toneBin);
    analyse (0.0f, 10);
    EXPECT_NEAR (getLevel (0, toneBin), before - 6.0f, 0.01f);
}

TEST_F (SpectrumsProcessorThreads, SmoothingSpreadsAPeakBothWays)
{
    processor.setSmoothness (0.7f);
    analyse (1.0f, 4);

    // Unsmoothed, this tone would read about 0 dB. Its energy is now shared with the bins around
    // it.
    EXPECT_LT (getLevel (0, toneBin), -10.0f);

    for (const auto bin : { toneBin - 10, toneBin + 10 })
    {
        EXPECT_GT (getLevel (0, bin), -30.0f);
        EXPECT_LT (getLevel (0, bin), getLevel (0, toneBin));
    }
}

TEST_F (SpectrumsProcessorThreads, RecoversFromSamplesThatAreNotFinite)
{
    processor.setReleaseTime (1.0f);
    analyse (std::numeric_limits<float>::infinity(), 2);
    // Bad input reads as silence and must not stay in the average or the release, which the tone
    // pushed next would show.
    EXPECT_EQ (getLevel (0, toneBin), -150.0f);

    analyse (1.0f, 8);
    EXPECT_NEAR (getLevel (0, toneBin), 0.0f, 0.05f);
}

TEST_F (SpectrumsProcessorThreads, DropsFramesWhileTheAnalysisIsBusy)
{
    stalled = true;
    // The callback for this frame doesn't return, so the analysis stands still while 100 more
    // blocks arrive.
    analyse (1.0f, 1);
    push (1.0f, 100);
    mayReturn.signal();

    // The stalled frame and 15 that were held make 16, and the others are dropped. The short wait
    // that follows shows that no more come.
    waitForFrames (16);
    test::pumpFor (std::chrono::milliseconds (20));
    EXPECT_EQ (frames, 16);
}

TEST_F (SpectrumsProcessorThreads, RunsOnlyWhileARendererIsRegistered)
{
    processor.removeRenderer (*this);
    EXPECT_FALSE (processor.isThreadRunning());
    // Without a renderer this tone is thrown away. Had it been kept, the count below would exceed
    // 1 or the level would be above -150.
    push (1.0f, 10);

    processor.addRenderer (*this);
    analyse (0.0f, 1);
    EXPECT_EQ (frames, 1);
    EXPECT_EQ (getLevel (0, toneBin), -150.0f);
}

TEST_F (SpectrumsProcessorThreads, IgnoresAudioUntilItHasASize)
{
    // No FFT size is set, so the block has to be ignored without a callback.
    SpectrumsProcessor unsized (sampleRate, 1);
    unsized.addRenderer (*this);
    unsized.pushBlock (std::array<Block, 1> {});
    unsized.removeRenderer (*this);
    EXPECT_EQ (frames, 0);
}

TEST_F (SpectrumsProcessorThreads, SizeAndRenderersChangeWhileAudioRuns)
{
    // Pushes audio until the end of the test, where the jthread's destructor stops and joins it
    // before TearDown() runs.
    const std::jthread audio (
        [this] (std::stop_token stop)
        {
            for (; ! stop.stop_requested(); std::this_thread::yield())
                push (1.0f);
        });

    for (const auto newSize : { 4096, 256, 32768, 512 })
    {
        processor.setFftSize (newSize);
        waitForFrames (frames + SpectrumsProcessor::overlap);
        // The tone keeps its frequency, so its bin moves with the size: 40 * 4096 / 256 = 640.
        EXPECT_GT (getLevel (0, toneBin * newSize / size), -30.0f);
        processor.removeRenderer (*this);
        processor.addRenderer (*this);
    }
}
} // namespace
} // namespace kiv
