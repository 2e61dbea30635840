/*
 * Renders tones, noise and constants through the band unit and checks the gains, the delay and the
 * published values. placeBand() sets up a band and measure() gives each channel's gain at one
 * note; the response and channel tests pair the two. Values stay set within a test, so the table
 * of cases has to put the defaults back. The last test reads the display values while an audio
 * thread renders.
 */
#include "core/dsp/Notes.h"
#include "engine/UnitIdentifiers.h"
#include "support/Rig.h"
#include "units/band/Processor.h"

#include <gtest/gtest.h>

namespace kiv::band
{
namespace
{
using namespace test;

constexpr float amplitude = 0.05f;
constexpr int latency = 1984;
const float root2 = std::sqrt (2.0f);

struct BandProcessor : testing::Test
{
    /** The gain of each channel for a steady tone. */
    std::vector<float> measure (float note)
    {
        const auto hertz = noteToHertz (note);
        std::vector<float> gains;

        // Of the 14400 samples that 0.3 s gives at 48 kHz only the last 8192 count, which leaves
        // the delay of 1984 out.
        for (const auto& channel : rig.render (sine (hertz, amplitude), 0.3))
            gains.push_back (levelAt (SampleSpan (channel).last (8192), hertz, rig.processor.getSampleRate())
                             / amplitude);

        return gains;
    }

    // The width reaches this many semitones to each side of the note; a negative number makes the
    // band reject instead of pass.
    void placeBand (size_t index, float note, float semitones)
    {
        Rig::set (unit, { { ids::active[index], 1.0f },
                          { ids::pitch[index], note },
                          { ids::width[index], semitonesToWidth (semitones) } });
    }

    Processor& getProcessor() { return Rig::getProcessor<Processor> (unit); }

    Rig rig;
    common::UnitProcessorWrapper& unit = rig.addUnit (ids::type);
};

TEST_F (BandProcessor, TheResponseFollowsWidthSlopeBumpGainAndMix)
{
    const auto bumpLoss = 1.0f / root2;

    // The expected flanks fit a cubed smoothstep that runs slope semitones to either side of the
    // edge. With the edge at 96 + 12 = 108 and slope 6, note 105 has t = (114 - 105) / 12 = 0.75,
    // so (3t² - 2t³)³ = 0.84375³ = 0.6007. A full bump adds 1 at the edge before the cube, (0.5 +
    // 1)³ = 3.375, and bumpLoss scales the result.
    const struct
    {
        const char* name;
        float semitones;
        Values values;
        // In the last case note 120 lies 144 semitones above the centre at 24 - 48 = -24, beyond
        // the width of 120, and must still be silent.
        std::vector<std::pair<float, float>> gainByNote;
    } cases[] {
        { "pass", 12, {}, { { 80, 0 }, { 86, 1 }, { 96, 1 }, { 107, 1 }, { 109, 0 } } },
        { "reject", -12, {}, { { 80, 1 }, { 86, 0 }, { 107, 0 }, { 109, 1 } } },
        { "slope",
          12,
          { { ids::slope, 6 } },
          { { 84, 0.125f }, { 102, 1 }, { 105, 0.6007f }, { 108, 0.125f }, { 114, 0 } } },
        { "bump",
          18,
          { { ids::slope, 12 }, { ids::bump, 1 } },
          { { 96, bumpLoss }, { 114, 3.375f * bumpLoss }, { 127, 0 } } },
        { "reject with bump",
          -18,
          { { ids::slope, 12 }, { ids::bump, 1 } },
          { { 96, 0 }, { 114, 3.375f * bumpLoss }, { 127, bumpLoss } } },
        { "transposed", 6, { { ids::transpose, 12 } }, { { 96, 0 }, { 108, 1 } } },
        { "gains add", 6, { { ids::gain[0], 18 }, { ids::globalGain, -6 } }, { { 96, 3.981f } } },
        { "half mix", 6, { { ids::mix, 0.5f } }, { { 96, 1.5f }, { 120, 0.75f } } },
        { "no width", 0, { { ids::slope, 12 } }, { { 96, 0 } } },
        { "widest reject", -120, { { ids::pitch[0], 24 }, { ids::transpose, -48 } }, { { 120, 0 } } },
    };

    for (const auto& [name, semitones, values, gainByNote] : cases)
    {
        // The band comes first, because a case may override its pitch.
        placeBand (0, 96, semitones);
        Rig::set (unit, values);

        for (const auto& [note, gain] : gainByNote)
            EXPECT_NEAR (measure (note)[0], gain, 0.005f + 0.005f * gain) << name << " at note " << note;

        // Without this the next case would start with this one's slope, mix or gains.
        for (const auto& [id, value] : values)
            Rig::set (unit, id, unit.getDocument().getParameter (id).getDefaultRealValue());
    }
}

TEST_F (BandProcessor, BandsAreDealtToTheChannelsByRankAndAddUp)
{
    const auto expectGains = [this] (float note, std::vector<float> expected)
    {
        const auto gains = measure (note);

        for (size_t channel = 0; channel < expected.size(); ++channel)
            EXPECT_NEAR (gains[channel], expected[channel], 0.01f) << "note " << note << ", channel " << channel;
    };

    placeBand (0, 84, 4);
    expectGains (84, { 1, 1 });

    // Slots 2 and 3 are second and third among the active bands, so they go right and left
    // whatever their index. A band held by one channel gets root2, which keeps the summed power of
    // 1² + 1².
    placeBand (2, 96, 4);
    placeBand (3, 108, 4);
    expectGains (84, { root2, 0 });
    expectGains (96, { 0, root2 });
    expectGains (108, { root2, 0 });

    // Spread lets a band into the other channel too, and 0.343² + 1.372² is still 2. At full
    // spread each band reaches both at 1, so two on one note give 2.
    Rig::set (unit, ids::spread, 0.5f);
    expectGains (96, { 0.343f, 1.372f });

    Rig::set (unit, { { ids::spread, 1 }, { ids::pitch[3], 96 } });
    expectGains (96, { 2, 2 });

    rig.prepare (96000.0, 1, 1);
    expectGains (96, { 2 * root2 });
}

TEST_F (BandProcessor, TheSoundIsDelayedByTheReportedLatencyWithOrWithoutABand)
{
    EXPECT_EQ (getProcessor().getLatencySamples(), latency);
    EXPECT_EQ (rig.processor.getLatencySamples(), Rig().processor.getLatencySamples());

    // A band that cuts everything still takes the dry share through the transforms.
    placeBand (0, 24, 0.01f);
    // At mix 0.5 the dry share is 0.75, as in the half mix case above.
    Rig::set (unit, { { ids::transpose, -48 }, { ids::mix, 0.5f } });
    const auto input = generate (noise (amplitude), 8192);

    for (const auto active : { 1.0f, 0.0f })
    {
        Rig::set (unit, ids::active[0], active);
        rig.settle();
        const auto output = rig.render ({ input, input })[1];

        for (size_t i = 0; i + latency < input.size(); ++i)
            ASSERT_NEAR (output[i + latency], 0.75f * input[i], amplitude * 0.002f) << active << " at " << i;
    }

    Rig::set (unit, ids::mix, 1.0f);
    rig.settle();
    EXPECT_EQ (peak (rig.render (noise(), 0.1)[0]), 0.0f);
}

TEST_F (BandProcessor, LeavingBypassForgetsTheOldSoundAndFadesTheNewIn)
{
    Rig::set (unit, ids::mix, 0.0f);
    rig.render (noise (0.5f), 0.2);
    Rig::set (unit, common::unitIds::bypass, 1.0f);
    rig.render (noise (0.5f), 0.1);

    Rig::set (unit, common::unitIds::bypass, 0.0f);
    // Rendered without settling, which would play the fade unseen. Noise before the latency has
    // passed would be sound from before the bypass; the constant then is half way in at 480
    // samples and complete by 1000.
    const auto output = rig.render (constant (0.5f), 0.1)[0];

    EXPECT_LT (peak (SampleSpan (output).subspan (1100, latency - 1100)), 1.0e-6f);
    EXPECT_NEAR (output[latency + 480], 0.25f, 0.002f);
    EXPECT_NEAR (output[latency + 1000], 0.5f, 0.002f);
}

TEST_F (BandProcessor, PublishesTheActiveBandsAndAnnouncesOnlyTheirNumber)
{
    auto& processor = getProcessor();
    rig.settle();

    auto announcements = 0;
    Notifier::ListenerBase listener;
    listener.onChange = [&] { ++announcements; };
    listener.listenTo (processor, false);

    Rig::set (unit, { { ids::transpose, 12 }, { ids::globalGain, -6 }, { ids::gain[5], 9 }, { ids::mix, 0.25f } });
    rig.settle();
    listener.poll();
    EXPECT_EQ (announcements, 0);

    placeBand (5, 60, -30);
    rig.settle();
    listener.poll();
    EXPECT_EQ (announcements, 1);

    // Active bands are packed in front, so slot 5 appears at index 1, with pitch 60 + 12 = 72 and
    // gain 9 - 6 = 3.
    const auto& actual = processor.readActualParameters();
    ASSERT_EQ (actual.count, 2);
    EXPECT_FLOAT_EQ (actual.mix, 0.25f);
    EXPECT_NEAR (actual.bands[1].pitch, 72.0f, 0.001f);
    EXPECT_NEAR (actual.bands[1].gain, 3.0f, 0.001f);
    EXPECT_FLOAT_EQ (actual.bands[1].width, -0.5f);
    EXPECT_EQ (unit.getDocument().getParameter<ModulatedParameter> (ids::slope).getActiveReaderCount(), 2);
}

TEST_F (BandProcessor, WidthsAreShownInSemitonesAndPitchesTransposed)
{
    // The scale is not linear. Pass bands narrow from 120 st at 0 to 0 st at 1, while reject bands
    // widen to 120 st at -1.
    auto& width = unit.getDocument().getParameter (ids::width[15]);

    for (const auto& [value, text] :
         { std::pair (0.0f, "120 st"), { 0.5f, "30 st" }, { 1.0f, "0 st" }, { -0.5f, "-30 st" }, { -1.0f, "-120 st" } })
    {
        EXPECT_EQ (width.valueToText (value), text);
        EXPECT_FLOAT_EQ (width.textToValue (text), value);
    }

    EXPECT_EQ (width.getValueForText ("wide"), width.getValue());

    Rig::set (unit, ids::transpose, 12.0f);
    // C5 is the note heard, 72, so 12 less is stored.
    EXPECT_NEAR (unit.getDocument().getParameter (ids::pitch[3]).textToValue ("C5"), 60.0f, 0.001f);
}

using BandProcessorThreads = BandProcessor;

TEST_F (BandProcessorThreads, ADisplayAlwaysReadsAWholeFrame)
{
    auto& processor = getProcessor();
    const Rig::AudioThread audio (rig);

    for (size_t round = 0; round < 100; ++round)
    {
        // No pitch is touched, so a band within the count that reads other than 81 would come from
        // a half-written frame.
        Rig::set (unit, ids::active[1 + round % 15], round % 4 == 0 ? 0.0f : 1.0f);
        audio.waitForBlocks (5);
        const auto& actual = processor.readActualParameters();

        for (const auto& band : std::span (actual.bands).first (static_cast<size_t> (actual.count)))
            ASSERT_EQ (band.pitch, 81.0f);
    }
}
} // namespace
} // namespace kiv::band
