/*
 * Plays signals through an analysis unit without opening its editor and checks what the processor
 * publishes: meters, correlation, scope anchors, the autocorrelation table and the spectra. The
 * fixture finds the scope's trigger instants by rendering one block at a time and turning each new
 * view's offset into a position in the signal. Spectra arrive in their own time, so their test
 * registers as a renderer and waits for updates. The last test reads results while an audio thread
 * plays and parameters change.
 */
#include "units/viz/Processor.h"

#include "support/Pump.h"
#include "support/Rig.h"
#include "units/viz/Description.h"

#include <gtest/gtest.h>

namespace kiv::viz
{
namespace
{
using namespace test;

struct VizUnit : testing::Test
{
    VizUnit() { rig.settle(); }

    Processor& getViz() { return Rig::getProcessor<Processor> (unit); }

    void select (const juce::Identifier& id, const juce::var& value)
    {
        unit.getDocument().getPropertyAsValue (id) = value;
        pumpPending();
    }

    void triggerOn (TriggerSource source) { Rig::set (unit, ids::triggerSource, static_cast<float> (source)); }

    /** The instants at which the scope's pictures are anchored, in samples from the start of the signal. */
    std::vector<double> recordAnchors (const Signal& left, const Signal& right, int numBlocks)
    {
        const auto getView = [&] { return ScopesProcessor::Reader (getViz().scopes).getView (0, 0); };
        std::vector<double> anchors;

        for (int block = 1; block <= numBlocks; ++block)
        {
            const auto before = getView().written;
            rig.render ({ generate (left, blockSize), generate (right, blockSize) });

            // Only a block that brought a new view adds an anchor. The last sample of a block has
            // the index block * blockSize - 1, and the fixed-point offset counts back from there:
            // 2.5 * fixedOne after block 1 means blockSize - 3.5.
            if (const auto view = getView(); view.written != before)
                anchors.push_back (block * blockSize - 1 - static_cast<double> (view.originOffset) / fixedOne);
        }

        return anchors;
    }

    static void expectSpacing (const std::vector<double>& anchors, double samples)
    {
        ASSERT_GT (anchors.size(), 10u);

        for (size_t i = 2; i < anchors.size(); ++i)
            ASSERT_NEAR (anchors[i] - anchors[i - 1], samples, 0.01);
    }

    Rig rig;
    common::UnitProcessorWrapper& unit = rig.addUnit (ids::type);
};

TEST_F (VizUnit, MutesDeselectedChannelsEvenWhilePaused)
{
    rig.prepare (8000.0, 3, 3);
    rig.settle();
    // 5 is binary 101: channels 0 and 2 stay on, channel 1 is muted.
    select (ids::channelEnabled, 5);

    for (const auto paused : { false, true })
    {
        getViz().setPaused (paused);
        const auto level = paused ? 0.125f : 0.25f;
        const auto output = rig.render (constant (level), 2.0);

        EXPECT_NEAR (output[0].back(), level, 1.0e-6f);
        EXPECT_EQ (peak (output[1]), 0.0f);
        EXPECT_NEAR (output[2].back(), level, 1.0e-6f);

        // Meter 0 takes the sum of the enabled channels, 0.25 + 0.25. The second pass plays 0.125
        // and still expects these values, since a pause freezes the meters but not the output.
        const std::array expectedMeters { 0.5f, 0.25f, 0.0f, 0.25f };

        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR (getViz().levelMeters.getState (channel).rms, expectedMeters[static_cast<size_t> (channel)],
                         1.0e-4f);
    }
}

TEST_F (VizUnit, ALoadedMaskHoldsFromTheFirstBlockWithAllItsBits)
{
    auto& document = unit.getDocument();
    Processor wide ({ 8000.0f, 66, 66 }, document);

    // All but bits 1 and 40, as the text that XML gives back.
    auto state = document.getState().createCopy();
    // In two's complement this is -1 - (2^40 + 2), so just those two bits are clear.
    state.getChildWithProperty ("id", ids::channelEnabled.toString()).setProperty ("value", "-1099511627779", nullptr);
    ASSERT_FALSE (document.loadState (state));

    DynArray<Block> channels (66, Block { 1.0f });
    juce::MidiBuffer midi;
    wide.process (IOBlocks::inPlace (channels), midi);

    // The mask's 64 bits start over after channel 63: channel 65 shares bit 1 and falls silent,
    // channel 64 shares bit 0 and sounds.
    for (size_t channel = 0; channel < channels.size(); ++channel)
        EXPECT_EQ (channels[channel][0] == 0.0f, channel == 1 || channel == 40 || channel == 65) << channel;
}

TEST_F (VizUnit, CorrelatesEveryPairOfChannels)
{
    rig.prepare (48000.0, 4, 4);
    rig.settle();

    const auto play = [] (float amplitude) { return generate (noise (amplitude), 6400); };
    rig.render ({ play (0.4f), play (0.0f), play (-0.4f), play (0.2f) });

    auto& meter = getViz().correlationMeter;
    // For the same noise at amplitudes a and b the value is 2ab / (a^2 + b^2): 0.4 and 0.2 give
    // 0.16 / 0.2 = 0.8. Silence gives 0 with the others and 1 with itself.
    const float expected[4][4] { { 1, 0, -1, 0.8f }, { 0, 1, 0, 0 }, { -1, 0, 1, -0.8f }, { 0.8f, 0, -0.8f, 1 } };

    for (int first = 0; first < 4; ++first)
        for (int second = 0; second < 4; ++second)
            EXPECT_NEAR (meter.getCorrelation (first, second), expected[first][second], 0.001f);

    // Uniform noise has an RMS of its amplitude over the root of 3, here 0.231.
    EXPECT_NEAR (meter.getLevel (2), 0.4f / std::sqrt (3.0f), 0.01f);
    EXPECT_TRUE (meter.takeNewData());

    int publications = 0;

    for (int block = 0; block < 100; ++block)
    {
        rig.renderBlocks (silence(), 1);
        publications += meter.takeNewData() ? 1 : 0;
    }

    // That is one publication every 25 blocks.
    EXPECT_EQ (publications, 4);
}

TEST_F (VizUnit, TheFrequencyTriggerFiresOnceAPeriodOrOnceABlock)
{
    expectSpacing (recordAnchors (silence(), silence(), 100), 48000.0 / 440.0);

    // A period of 48 samples ends within every block, and a block gets at most one anchor.
    Rig::set (unit, ids::triggerFrequency, 1000.0f);
    EXPECT_EQ (recordAnchors (silence(), silence(), 20).size(), 20u);

    Rig::set (unit, ids::triggerFrequency, 0.0f);
    EXPECT_TRUE (recordAnchors (silence(), silence(), 20).empty());
}

TEST_F (VizUnit, TheEdgeTriggerAnchorsBetweenSamplesOnItsChannel)
{
    constexpr double hertz = 130.0, period = 48000.0 / hertz;
    triggerOn (TriggerSource::risingEdge);
    Rig::set (unit, ids::triggerThreshold, 0.25f);

    // A channel that does not exist means the sum.
    for (const auto channel : { 0, 2, 3, -1 })
    {
        select (ids::scopeTriggerChannel, channel);
        const auto anchors = recordAnchors (silence(), sine (hertz, 0.5f), 100);
        expectSpacing (anchors, period);
        // A sine of amplitude 0.5 rises through 0.25 at 30 degrees, a twelfth of its period:
        // 369.23 / 12 = 30.77 samples.
        EXPECT_NEAR (std::fmod (anchors.back(), period), period / 12, 0.01);
    }

    select (ids::scopeTriggerChannel, 1);
    EXPECT_TRUE (recordAnchors (silence(), sine (hertz, 0.5f), 100).empty());
}

TEST_F (VizUnit, TheAutocorrelationShowsThePeriodAndTheTriggerFollowsIt)
{
    triggerOn (TriggerSource::autocorrelation);
    EXPECT_EQ (recordAnchors (sine (200.0, 0.5f), silence(), 100).size(), 100u);

    auto& trigger = getViz().scopeTrigger;
    const auto& table = trigger.autocorrelation.read();
    // The search starts at lag 20 because lag 0 would win; 200 Hz at 12 kHz repeats after 60.
    EXPECT_EQ (std::max_element (table.begin() + 20, table.end()) - table.begin(), 60);

    // Set by hand in place of a measurement: 60.3 samples at 12 kHz are 4 * 60.3 = 241.2 at 48
    // kHz.
    trigger.period = 60.3f;
    expectSpacing (recordAnchors (silence(), silence(), 100), 241.2);
}

struct VizUnitThreads : VizUnit, SpectrumsProcessor::Renderer
{
    // Registered once the whole object exists and removed before any of it is destroyed, so no
    // update can reach a dead counter.
    void SetUp() override { spectra.addRenderer (*this); }
    void TearDown() override { spectra.removeRenderer (*this); }

    void spectrumsUpdated() override { ++frames; }

    SpectrumsProcessor& spectra = getViz().spectrumAnalyzer;
    std::atomic<int> frames { 0 };
};

TEST_F (VizUnitThreads, TheSpectraFollowTheParametersAndStartAfreshAfterAPause)
{
    EXPECT_EQ (spectra.getFftSize(), 4096);
    Rig::set (unit, { { ids::fftSize, 1.0f }, { ids::spectrumSmoothness, 0.0f } });
    ASSERT_TRUE (pumpUntil ([&] { return spectra.getFftSize() == 512; }));

    rig.renderBlocks (noise (0.5f), 7);
    getViz().setPaused (true);
    rig.renderBlocks (noise (0.5f), 20);
    getViz().setPaused (false);
    // The tone sits exactly on bin 100, at 9375 Hz. Noise left from before or during the pause
    // would lift bin 50, which has to stay below -100 dB.
    rig.renderBlocks (sine (100 * 48000.0 / 512, 0.25f), 14);
    ASSERT_TRUE (pumpUntil ([&] { return frames >= 4; }));

    // Channel 0 is the sum, 0.5 or -6.02 dB; channel 2 is one input, 0.25 or -12.04 dB.
    for (const auto& [channel, decibels] : { std::pair (0, -6.02f), std::pair (2, -12.04f) })
    {
        const auto& spectrum = spectra.getSpectrum (channel);
        const juce::ScopedReadLock reading (spectrum.lock);
        EXPECT_NEAR (spectrum.getOutput()[100], decibels, 0.05f);
        EXPECT_LT (spectrum.getOutput()[50], -100.0f);
    }
}

TEST_F (VizUnitThreads, EverythingIsReadWhileItPlays)
{
    triggerOn (TriggerSource::autocorrelation);
    auto& viz = getViz();
    const Rig::AudioThread audio (rig);

    for (int round = 0; round < 8; ++round)
    {
        // The meter publishes every 25 blocks, so 100 since the last pause are enough for new
        // data.
        audio.waitForBlocks (100);
        EXPECT_GT (viz.scopeTrigger.autocorrelation.read()[0], 0);
        EXPECT_TRUE (viz.correlationMeter.takeNewData());
        EXPECT_GT (viz.correlationMeter.getLevel (0), 0.0f);

        // Round 0 sets a period of 0 and later rounds barely more, while the audio thread goes on
        // using it.
        viz.scopeTrigger.period = 1.0e-30f * static_cast<float> (round);
        viz.setPaused (true);
        Rig::set (unit, ids::fftSize, static_cast<float> (round));
        select (ids::channelEnabled, round % 2 == 0 ? 1 : 3);
        viz.setPaused (false);
    }
}
} // namespace
} // namespace kiv::viz
