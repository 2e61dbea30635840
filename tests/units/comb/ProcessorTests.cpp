/*
 * Strikes the comb unit with an impulse and measures how its partials ring, fall and share the
 * channels. The fixture's filter has a decay of 0.5 s, and as a decay means a loss of 60 dB, it
 * falls 12 dB in each tenth of a second; several expected numbers build on that. Values persist
 * from one strike to the next, so a test that needs an earlier value back has to set it again.
 */
#include "core/dsp/Decibels.h"
#include "core/dsp/Notes.h"
#include "support/Rig.h"
#include "units/comb/Processor.h"

#include <gtest/gtest.h>

namespace kiv::comb
{
using namespace test;

namespace
{
/** A fully wet comb bank whose first filter has a period of 200 samples. */
struct CombUnit : testing::Test
{
    static constexpr float hertz = 240.0f;

    /** Sets the values, lets the ramps arrive and the last strike die, and gives the response to an impulse. */
    Audio strike (const Values& values = {})
    {
        Rig::set (unit, values);
        rig.settle (1.0);
        return rig.render (impulse(), 0.3);
    }

    /** The level of a partial in a tenth of a second. */
    static float decibelsAt (const Samples& samples, double frequency, size_t tenth = 0)
    {
        // 4800 samples are a tenth at 48 kHz, and a strike holds three of them, so tenth may be 0
        // to 2.
        return gainToDecibels (levelAt (SampleSpan (samples).subspan (4800 * tenth, 4800), frequency));
    }

    static float fallPerTenth (const Samples& samples, double frequency)
    {
        return decibelsAt (samples, frequency, 0) - decibelsAt (samples, frequency, 1);
    }

    Rig rig;
    common::UnitProcessorWrapper& unit = rig.addUnit (ids::type, { { ids::mix, 1.0f },
                                                                   { ids::pitch[0], hertzToNote (hertz) },
                                                                   { ids::decay[0], 0.5f },
                                                                   { ids::active[0], 1.0f } });
};

using CombUnitThreads = CombUnit;
} // namespace

TEST_F (CombUnit, WithoutDecayItGivesOneInvertedEchoAfterThePredelay)
{
    const auto output = strike (
        { { ids::decay[0], 0.0f }, { ids::predelay, 0.01f }, { ids::gain[0], -12.0f }, { ids::globalGain, 6.0f } })[1];

    // The predelay of 0.01 s is 480 samples. The peak comes 197 later, a little short of the
    // period of 200, and -12 + 6 = -6 dB about halves it.
    ASSERT_EQ (peakIndex (output), 480 + 197);
    EXPECT_NEAR (output[480 + 197], -0.48f, 0.02f);
    EXPECT_LT (peak (SampleSpan (output).subspan (480 + 300)), 0.002f);
}

TEST_F (CombUnit, RingsAtItsTransposedPitchAndLosesSixtyDecibelsInItsScaledDecay)
{
    const auto output = strike ({ { ids::transpose, 12.0f }, { ids::decayScale, 0.5f } })[0];
    // 0.5 s scaled by 0.5 is 0.25 s, and 60 dB in 2.5 tenths make 24 per tenth.
    EXPECT_NEAR (fallPerTenth (output, 2.0 * hertz), 24.0f, 0.2f);

    // Damping leaves only the fundamental.
    EXPECT_NEAR (dominantFrequency (SampleSpan (strike ({ { ids::damping, 0.8f } })[0]).subspan (4800, 4800)),
                 2.0 * hertz, 1.0);
    Rig::set (unit, ids::damping, 0.0f);

    // 10 s times 2.5 would be 25 s and fall 0.24 dB per tenth, more than the tolerance allows, so
    // the ring has to hold its level.
    EXPECT_NEAR (fallPerTenth (strike ({ { ids::decay[0], 10.0f }, { ids::decayScale, 2.5f } })[0], 2.0 * hertz), 0.0f,
                 0.1f);
}

TEST_F (CombUnit, DampPhaseAndWarpShapeTheUpperPartials)
{
    const auto plain = strike()[0];
    EXPECT_NEAR (fallPerTenth (plain, 4.0 * hertz), 12.0f, 0.2f);

    const auto damped = strike ({ { ids::damping, 0.45f } })[0];
    EXPECT_NEAR (fallPerTenth (damped, hertz), 12.0f, 0.2f);
    EXPECT_GT (fallPerTenth (damped, 4.0 * hertz), 14.0f);

    // The damping of the strike before is undone, so that only the position differs from plain.
    const auto odd = strike ({ { ids::damping, 0.0f }, { ids::position, 1.0f } })[0];
    EXPECT_LT (decibelsAt (odd, 2.0 * hertz), decibelsAt (plain, 2.0 * hertz) - 15.0f);
    EXPECT_GT (decibelsAt (odd, 3.0 * hertz), decibelsAt (plain, 3.0 * hertz));

    // The allpass brings the loop's phase to a whole turn at 211.5 Hz.
    const auto warped = strike ({ { ids::position, 0.0f }, { ids::inharmonicity, 0.6f } })[0];
    EXPECT_LT (decibelsAt (warped, hertz, 1), decibelsAt (warped, 211.5, 1) - 20.0f);
}

TEST_F (CombUnit, FiltersTakeTheChannelsByRank)
{
    const auto alone = strike ({ { ids::spread, 0.0f } });
    EXPECT_EQ (alone[0], alone[1]);

    // One filter alone feeds both channels. Beside a second one it keeps the left to itself and
    // gains 3.01 dB there, twice the power.
    const auto both =
        strike ({ { ids::pitch[6], hertzToNote (370.0f) }, { ids::decay[6], 0.5f }, { ids::active[6], 1.0f } });
    EXPECT_NEAR (decibelsAt (both[0], hertz), decibelsAt (alone[0], hertz) + 3.01f, 0.05f);
    EXPECT_LT (decibelsAt (both[1], hertz, 1), decibelsAt (both[0], hertz, 1) - 40.0f);
    EXPECT_LT (decibelsAt (both[0], 370.0, 1), decibelsAt (both[1], 370.0, 1) - 40.0f);
}

TEST_F (CombUnit, AFilterSwitchedOffKeepsItsTailForLater)
{
    const auto start = strike()[0];
    Rig::set (unit, ids::active[0], 0.0f);
    EXPECT_EQ (peak (rig.render (noise(), 0.2)[0]), 0.0f);

    Rig::set (unit, ids::active[0], 1.0f);
    // The first strike covered tenths 0 to 2. The tail must go on as tenth 3, 12 dB below tenth 2,
    // as if the 0.2 s of noise while it was off had not happened.
    EXPECT_NEAR (decibelsAt (rig.render (silence(), 0.1)[0], hertz), decibelsAt (start, hertz, 2) - 12.0f, 0.2f);
}

TEST_F (CombUnit, TheLowestPitchAndTheLongestPredelayFitTheirLines)
{
    Rig::set (
        unit,
        { { ids::pitch[0], 0.0f }, { ids::transpose, -36.0f }, { ids::decay[0], 0.0f }, { ids::predelay, 0.4f } });

    for (const auto warp : { 0.0f, 1.0f })
    {
        Rig::set (unit, ids::inharmonicity, warp);
        rig.settle (1.5);
        // Note -36 is about 1.02 Hz, a period of some 46968 samples. With 19200 of predelay the
        // echo comes after 1.38 s, inside the 1.5 s rendered, and the warp must not move it.
        EXPECT_NEAR (peakIndex (rig.render (impulse(), 1.5)[0]), 19200.0f + 48000.0f / noteToHertz (-36.0f), 4.0f);
    }
}

TEST_F (CombUnit, TextsShowWhatIsHeard)
{
    auto& document = unit.getDocument();
    EXPECT_EQ (makeParameters().parameters.size(), 73u);

    Rig::set (unit, { { ids::transpose, 12.0f }, { ids::decayScale, 0.5f } });
    // 440 Hz is note 69, and less the transposition of 12 it is stored as 57.
    EXPECT_NEAR (document.getParameter (ids::pitch[1]).textToValue ("440"), 57.0f, 0.001f);
    EXPECT_EQ (document.getParameter (ids::decay[1]).valueToText (2.0f), "1 s");
}

TEST_F (CombUnitThreads, TheDisplayReadsTheSummedValuesOfFiltersThatAreOn)
{
    Rig::set (unit, { { ids::transpose, 12.0f }, { ids::decayScale, 2.0f }, { ids::globalGain, -6.0f } });
    const auto& filter = Rig::getProcessor<Processor> (unit).filters[7];
    const Rig::AudioThread audio (rig);

    for (int round = 0; round < 20; ++round)
    {
        const auto on = round % 2 == 0;
        Rig::set (unit, ids::active[7], on ? 1.0f : 0.0f);
        audio.waitForBlocks (2);

        const auto values = filter.getDisplayValues();
        // A filter that is off gives no values, so this also guards the reads below.
        ASSERT_EQ (values.has_value(), on);

        if (on)
        {
            EXPECT_NEAR (values->pitchNote, 81.0f, 0.001f);
            EXPECT_NEAR (values->decaySeconds, 2.0f, 0.001f);
            EXPECT_NEAR (values->gainDecibels, -6.0f, 0.001f);
        }
    }
}
} // namespace kiv::comb
