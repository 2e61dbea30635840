/*
 * Feeds one processor with test signals and checks what a spectrum curve display and a spectrogram
 * paint from it. The fixture registers itself as a further renderer to count analysed frames;
 * play() pushes just enough samples for the wanted number of frames, waits for the count to arrive
 * and then gives the displays' timers time to run. The tests look at pixels, at values read back
 * from a position and at repaint counts, after play() has returned.
 */
#include "core/dsp/Notes.h"
#include "support/Ink.h"
#include "support/Signals.h"
#include "widgets/displays/SpectrogramComponent.h"
#include "widgets/displays/SpectrumWaveformComponent.h"

#include <gtest/gtest.h>

namespace kiv
{
using namespace test;

namespace
{
struct SpectrumDisplaysThreads : testing::Test, SpectrumsProcessor::Renderer
{
    static constexpr float rate = 48000.0f;
    static constexpr int width = 240, height = 96;

    void SetUp() override
    {
        processor.setFftSize (4096);
        processor.addRenderer (*this);
        curves.addCurve ({ .colour = juce::Colours::red, .fillOpacity = 0.0f });

        for (auto* display : std::initializer_list<juce::Component*> { &curves, &spectrogram })
        {
            display->setSize (width, height);
            display->setVisible (true);
        }
    }

    // Runs before the members are destroyed, so the processor no longer refers to the fixture when
    // framesAnalysed goes.
    void TearDown() override { processor.removeRenderer (*this); }
    void spectrumsUpdated() override { ++framesAnalysed; }

    /** Plays the signal on the first channel until the displays have taken this many more frames. */
    void play (const Signal& signal, int numFrames)
    {
        processor.restartFrames();
        // Fixed before the first push, because frames may already be counted while later blocks
        // are still going in.
        const auto target = framesAnalysed + numFrames;
        // The first frame needs a full window and each further one a hop, so eight frames take
        // 4096 samples plus seven hops.
        const auto samples = generate (signal, processor.getFftSize() + (numFrames - 1) * processor.getHopSize());

        // The loop ends on equality, so the number of samples must be a multiple of blockSize.
        for (auto next = samples.begin(); next != samples.end(); next += blockSize)
        {
            std::array<Block, 2> channels {};
            std::copy_n (next, blockSize, channels[0].begin());
            processor.pushBlock (channels);
        }

        ASSERT_TRUE (pumpUntil ([&] { return framesAnalysed == target; }));

        // Timers fire in the order in which they fall due, so those of the displays come before this one.
        auto hasFired = false;
        juce::TimedCallback later ([&] { hasFired = true; });
        later.startTimer (50);
        ASSERT_TRUE (pumpUntil ([&] { return hasFired; }));
    }

    // Note 16 lies at the left edge and note 136 at the right, which makes a note 240 / 120 = 2
    // pixels wide.
    static float getX (double hertz) { return (hertzToNote (static_cast<float> (hertz)) - 16.0f) / 120.0f * width; }

    SpectrumsProcessor processor { rate, 2 };
    ChannelInfos infos { 2 };
    SpectrumWaveformComponent curves { processor, infos };
    SpectrogramComponent spectrogram { processor, infos };
    std::atomic<int> framesAnalysed { 0 };
};
} // namespace

TEST_F (SpectrumDisplaysThreads, ASineStandsAtItsFrequencyAndLevel)
{
    // At the higher ones a pixel spans many bins.
    for (const auto hertz : { 1000.0, 5003.0, 15010.0 })
    {
        SCOPED_TRACE (hertz);
        play (sine (hertz, 0.5f), 8);

        const auto x = getX (hertz);
        const auto peak = getInk (curves, 40);
        // Half amplitude is 20 log10 (0.5) = -6.02 dB, expected about six rows from the top.
        EXPECT_NEAR (peak.getY(), 6, 1);
        EXPECT_NEAR (peak.toFloat().getCentreX(), x, 1.5f);
        EXPECT_NEAR (curves.xToValue (x, width), hertz, 0.1);
        EXPECT_NEAR (*curves.getEntryValue (0, x, width), -6.02f, 0.1f);

        const auto picture = takePicture (spectrogram);
        const auto getNewest = [&] (int dx) { return picture.getPixelAt (static_cast<int> (x) + dx, height - 1); };
        EXPECT_GT (getNewest (0).getFloatAlpha(), hertz < 2000.0 ? 0.9f : 0.3f);
        EXPECT_NEAR (getNewest (0).getHue(), infos.getChannelColour (0).getHue(), 0.01f);
        EXPECT_TRUE (getNewest (-4).isTransparent() && getNewest (4).isTransparent());
    }

    // Three runs of eight frames have been played by now, and their 24 frames fill the 12 lowest
    // rows.
    EXPECT_EQ (getInk (spectrogram).getVerticalRange(), juce::Range (height - 12, height));
    EXPECT_FALSE (curves.getEntryValue (0, 2.0f * width, width));
}

TEST_F (SpectrumDisplaysThreads, SilenceDrawsNothingAndAsksForNoRepaint)
{
    // This run uses up the repaints that the set-up caused, before the counters are attached.
    play (silence(), 8);
    const auto& curveRepaints = RepaintCounter::attachTo (curves);
    const auto& spectrogramRepaints = RepaintCounter::attachTo (spectrogram);

    play (silence(), 8);
    EXPECT_EQ (curveRepaints.count + spectrogramRepaints.count, 0);
    EXPECT_TRUE (getInk (curves).isEmpty() && getInk (spectrogram).isEmpty());
}

TEST_F (SpectrumDisplaysThreads, FollowTheChannelsTheSizeAndImpossibleRanges)
{
    play (noise(), 8);

    for (const auto range : { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 120.0f })
    {
        curves.setRanges ({ .frequencyRange = range });
        spectrogram.setRanges ({ .frequencyRange = range });
        // Written as a negated comparison so that NaN, for which every comparison is false, counts
        // as impossible too. The valid 120 comes last and leaves both displays drawing again.
        EXPECT_EQ (getInk (curves).isEmpty(), ! (range > 0.0f));
        EXPECT_EQ (getInk (spectrogram).isEmpty(), ! (range > 0.0f));
    }

    processor.getSpectrum (0).enabled = false;
    processor.setFftSize (256);
    // The second channel receives nothing but zeros, so with the first disabled no ink may remain,
    // not even from the earlier noise.
    play (noise(), 8);
    EXPECT_TRUE (getInk (curves).isEmpty() && getInk (spectrogram).isEmpty());
}
} // namespace kiv
