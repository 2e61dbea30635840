/*
 * Plays a ramp, whose heard values tell the position in the file, or a constant, whose values tell
 * the gain, and compares them with closed formulas. Hearing samples renders them and so moves the
 * playheads on: a later expectation starts from the state that an earlier one left, and the calls
 * cannot be reordered. Where the sound alone does not decide, the tests read a playhead's state,
 * whose fixed-point positions compare exactly.
 */
#include "PlayRig.h"

#include "modulations/agitation/Description.h"

namespace kiv::play
{
namespace
{
using PlayPlayheads = PlayRig;

// A quarter of the file, in its middle.
constexpr int regionStart = 3072, regionLength = 2048, regionEnd = regionStart + regionLength;
const Values quarter { { ids::regionDuration, 0.25f } };

// Rises steeply and levels out: progress 0.5 gives 1.5 * 0.5 = 0.75. Two passes that cross at
// their middles therefore sum to 1.5, the hump of the crossfade test.
double fadeGain (double progress) { return (2.0 - progress) * progress; }

TEST_F (PlayPlayheads, LoopTheWholeFileUpToItsLastFourSamples)
{
    loadRamp();
    EXPECT_EQ (peak (hearPositions (256)), 0.0f) << "a stopped playhead must not loop";

    setPlaying (true);
    EXPECT_TRUE (follows (hearPositions (3 * length), [] (int n) { return n % (length - 4); }));
}

TEST_F (PlayPlayheads, LoopAtAnyPitchInBothDirections)
{
    loadRamp();

    // The last value is the speed to expect, rate * 2^(pitch / 12): rate -2 at pitch 24 gives -8.
    // The last row loops over only 8 samples.
    for (const auto& [rate, pitch, duration, speed] : { std::tuple { 1.0f, 12.0f, 0.25f, 2.0 },
                                                        { 0.5f, -12.0f, 0.25f, 0.25 },
                                                        { -1.0f, 0.0f, 0.25f, -1.0 },
                                                        { -2.0f, 24.0f, 0.25f, -8.0 },
                                                        { 1.0f, 0.0f, 1.0f / 1024.0f, 1.0 } })
    {
        set ({ { ids::rate, rate }, { ids::pitch[0], pitch }, { ids::regionDuration, duration } });
        set ({ { ids::start[0], speed < 0.0 ? 1.0f : 0.0f } });
        // Without a stop, the next row would resume from the parked position instead of the start
        // that its formula counts from.
        processor.stopAll();
        rig.settle (0.01);
        setPlaying (true);

        // std::fmod keeps the sign of n * step, so one formula serves both directions. At speed -8
        // the loop begins at 4096 + 1024 = 5120, and n = 257 leaves -2056 + 2048 = -8, which is
        // position 5112.
        const double loop = duration * length, from = length / 2 - std::copysign (loop / 2, speed), step = speed;
        EXPECT_TRUE (follows (hearPositions (2 * length), [=] (int n) { return from + std::fmod (n * step, loop); }))
            << "at speed " << speed << " in a loop of " << loop;
    }
}

TEST_F (PlayPlayheads, AOneShotPlaysOnceFromItsStartEachTime)
{
    set ({ { ids::regionDuration, 0.25f }, { ids::loop, 0.0f }, { ids::start[0], 0.5f } });
    loadRamp();

    for (int time = 0; time < 2; ++time)
    {
        setPlaying (true);
        EXPECT_TRUE (follows (hearPositions (4096), [] (int n) { return n < 1024 ? regionStart + 1024 + n : 0; }));
        setPlaying (false);
        rig.settle (0.01);
    }
}

TEST_F (PlayPlayheads, APauseResumesWhereItParkedAndAStopAtTheStart)
{
    set (quarter);
    loadRamp();

    for (const auto loop : { 1.0f, 0.0f })
    {
        set ({ { ids::loop, loop }, { ids::globalPlay, 1.0f } });
        EXPECT_NEAR (hearPositions (512)[0], regionStart, 0.02);

        setPlaying (false);
        EXPECT_EQ (peak (hearPositions (512)), 0.0f);
        EXPECT_EQ (processor.player.playheads[0].getState().parkedPosition, (regionStart + 512) * fixedOne);

        setPlaying (true);
        EXPECT_TRUE (follows (hearPositions (512), [] (int n) { return regionStart + 512 + n; }));

        processor.stopAll();
        EXPECT_EQ (peak (hearPositions (512)), 0.0f);
    }
}

TEST_F (PlayPlayheads, PassesCrossfadeWithAHumpAndNeverDrift)
{
    set (quarter);
    loadConstant();

    for (const auto& [fade, easing, rate] :
         { std::tuple { 1.0f, 0.0f, 1.0f }, { 0.5f, 0.0f, -1.0f }, { 0.5f, 0.25f, 1.0f }, { 0.5f, 1.0f, 1.0f } })
    {
        set ({ { ids::fade, fade }, { ids::easing, easing }, { ids::rate, rate }, { ids::start[0], 0.5f } });
        processor.stopAll();
        rig.settle (0.01);
        setPlaying (true);
        // These are four whole loops, so n = 0 below is the middle of the region again, and an
        // error in the loop's length has had time to add up.
        hearGains (4 * regionLength);

        // Easing 0.25 bends to 0.4375 and gives the exponent 1.4375 / 0.5625, about 2.56. Easing 1
        // divides by zero, which is infinity for IEEE doubles: progress between 0 and 1 then
        // becomes 0, and silence is expected inside the overlap.
        const double fadeLength = fade * regionLength, bent = (2.0 - easing) * easing;
        const auto eased = [=] (double progress) { return fadeGain (std::pow (progress, (1 + bent) / (1 - bent))); };

        const auto sumOfPasses = [=] (int n)
        {
            // The overlap is centred on the region's edge. With a fade of 1024 samples, n = 512
            // gives 2048 mod 2048 = 0, where the next pass comes in, and the edge itself, at n =
            // 1024, gives 0.5.
            const auto progress = std::fmod (n + (regionLength + fadeLength) / 2, regionLength) / fadeLength;
            return progress < 1.0 ? eased (progress) + eased (1.0 - progress) : 1.0;
        };

        EXPECT_TRUE (follows (hearGains (4 * regionLength), sumOfPasses, 0.002)) << fade << " " << easing;
    }
}

TEST (PlayRegion, SlantAndDeclickShapeTheWindowAndItIsFittedIntoTheSource)
{
    struct Case
    {
        Region::Settings settings;
        std::array<double, 5> startEndLoopInOut;
    };

    // The position is the region's centre: 800 with a length of 400 spans 600 to 1000, and a fade
    // of 200 widens that by 100 on either side. Slant 1 turns the whole 600-sample window into
    // fade-in. At position 0 the window would begin below zero, so it is moved up to 0 without
    // losing length. The last four samples of the source stay outside, and a source of 3 samples
    // leaves nothing.
    for (const auto& [settings, expected] :
         { Case { { 0.5f, 0.25f, 0.5f, 0.0f, 0.0f, 0.0f, 1600 }, { 500, 1100, 400, 200, 200 } },
           Case { { 0.5f, 0.25f, 0.5f, 0.0f, 1.0f, 0.0f, 1600 }, { 400, 1000, 400, 600, 0 } },
           Case { { 0.5f, 0.25f, 0.5f, 40.0f, -1.0f, 0.0f, 1600 }, { 580, 1200, 400, 40, 600 } },
           Case { { 0.0f, 0.25f, 0.0f, 40.0f, 0.0f, 0.0f, 1600 }, { 0, 440, 400, 40, 40 } },
           Case { { 0.5f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1600 }, { 0, 1596, 800, 800, 800 } },
           Case { { 0.5f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3 }, { 0, 0, 0, 0, 0 } } })
    {
        const auto [start, length, window, envelope] = Region::from (settings);

        EXPECT_EQ ((std::array { toSamples (window.start), toSamples (window.end), toSamples (envelope.loopLength),
                                 toSamples (envelope.fadeIn), toSamples (envelope.fadeOut) }),
                   expected);
    }
}

TEST_F (PlayPlayheads, AStartInsideTheOverlapBringsItsSuccessorAlong)
{
    set ({ { ids::regionDuration, 0.25f }, { ids::fade, 0.5f }, { ids::start[0], 1.0f } });
    loadRamp();
    setPlaying (true);
    hearPositions (64);

    const auto [first, second] = processor.player.playheads[0].getState().voices;
    EXPECT_TRUE (first.active && second.active);
    // The start at 5120 lies in the overlap from 4608 to 5632, so the next pass already sounds one
    // region length behind, at 3072. Which voice holds which pass is left open.
    EXPECT_EQ (std::min (first.lastPosition, second.lastPosition), (regionStart + 64) * fixedOne);
    EXPECT_EQ (std::max (first.lastPosition, second.lastPosition), (regionEnd + 64) * fixedOne);
}

TEST_F (PlayPlayheads, FadesTurnRoundFromTheirLevelAndAdvanceWithDistance)
{
    constexpr double declick = 960.0;
    set ({ { ids::declick, 0.02f }, { ids::regionDuration, 0.5f }, { ids::start[0], 0.25f } });
    loadConstant();

    setPlaying (true);
    EXPECT_TRUE (follows (hearGains (640), [] (int n) { return fadeGain (n / declick); }, 0.001));
    setPlaying (false);
    // The fade runs backwards from 640 of 960, a gain of about 0.89, instead of starting anew from
    // 1. Rate 0 then holds it at 320 of 960, and rate 2 covers the remaining 640 in 320 samples,
    // since fades count distance and not time.
    EXPECT_TRUE (follows (hearGains (320), [] (int n) { return fadeGain ((640 - n) / declick); }, 0.001));
    set ({ { ids::rate, 0.0f } });
    EXPECT_TRUE (follows (hearGains (640), [] (int) { return fadeGain (320 / declick); }, 0.001));
    set ({ { ids::rate, 2.0f }, { ids::globalPlay, 1.0f } });
    EXPECT_TRUE (follows (hearGains (320), [] (int n) { return fadeGain ((320 + 2 * n) / declick); }, 0.001));
}

TEST_F (PlayPlayheads, APauseAtAnyPointOfTheLoopEndsInSilence)
{
    set ({ { ids::regionDuration, 1.0f / 16.0f }, { ids::fade, 1.0f } });
    loadConstant();

    for (int numBlocks = 8; numBlocks < 24; ++numBlocks)
    {
        setPlaying (true);
        hearGains (numBlocks * blockSize);
        setPlaying (false);
        hearGains (1280);
        ASSERT_EQ (peak (hearGains (1024)), 0.0f) << "after " << numBlocks << " blocks";
    }
}

TEST_F (PlayPlayheads, MovingTheStartScrubsAndMovingTheRegionRestartsInsideIt)
{
    set (quarter);
    loadRamp();
    setPlaying (true);
    hearPositions (128);

    set ({ { ids::start[0], 0.25f } });
    // The start moves by a quarter of 2048, which is 512 samples. The playhead glides there within
    // 64 samples: 8 extra per sample on top of its own 1.
    EXPECT_TRUE (follows (hearPositions (64), [] (int n) { return regionStart + 128 + 9 * n; }));

    set ({ { ids::regionPosition, 0.125f } });
    const auto moved = hearPositions (4096);
    // The region is now 0 to 2048, while the playhead stood near 3776. The upper bound rules out
    // any sound from the old place, and the lower one shows that the pass reaches the new end.
    EXPECT_LT (peak (moved), regionLength + 1.0f);
    EXPECT_GT (peak (moved), regionLength - 2.0f);

    setPlaying (false);
    hearPositions (64);
    set ({ { ids::regionPosition, 0.5f } });
    hearPositions (64);
    // The position parked below 2048 is raised to the new region's edge at 3072, not to the start
    // point at 3584.
    EXPECT_EQ (processor.player.playheads[0].getState().parkedPosition, regionStart * fixedOne);
}

TEST_F (PlayPlayheads, SpreadDealsChannelsByRankAndALocalSwitchInvertsTheGlobalOne)
{
    load (write ("stereo.wav", { Samples (length, 0.1f), Samples (length, -0.2f) }));
    // Playheads 3 and 5 are both odd, so dealing by index instead of rank would give them the same
    // channel.
    set ({ { ids::active[0], 0.0f }, { ids::active[3], 1.0f }, { ids::active[5], 1.0f }, { ids::gain[5], -6.0206f } });

    const auto expectLevels = [this] (const Values& values, float left, float right)
    {
        set (values);
        const auto heard = rig.render (silence(), 0.1);
        EXPECT_NEAR (heard[0].back(), left, 0.001f);
        EXPECT_NEAR (heard[1].back(), right, 0.001f);
    };

    // At spread 0 each playhead plays one channel, raised by the root of 2: 0.1 * 1.414 on the
    // left and 0.2 * 0.5 * 1.414 on the right. At spread 1 both play both channels: 0.1 + 0.05 on
    // the left. Values set by one call stay for the next.
    expectLevels ({ { ids::spread, 0.0f }, { ids::globalPlay, 1.0f } }, 0.1414f, -0.1414f);
    expectLevels ({ { ids::spread, 1.0f } }, 0.15f, -0.3f);
    expectLevels ({ { ids::play[3], 1.0f } }, 0.05f, -0.1f);
    expectLevels ({ { ids::globalPlay, 0.0f } }, 0.1f, -0.2f);
    EXPECT_TRUE (processor.player.playheads[3].playSwitch);
    EXPECT_FALSE (processor.player.playheads[5].playSwitch);
}

TEST_F (PlayPlayheads, APolyadicSourceMovesEachPlayheadOnItsOwn)
{
    loadRamp();
    set ({ { ids::regionDuration, 0.25f }, { ids::active[1], 1.0f } });
    auto& source = rig.addSource (agitation::description.identifier, { { agitation::ids::polyadic, 1.0f } });
    Rig::wire (source, unit, ids::regionPosition, 0.5f);
    rig.settle (1.0);

    const auto& playheads = processor.player.playheads;
    EXPECT_NE (playheads[0].getState().window, playheads[1].getState().window);
    EXPECT_EQ (processor.document.getParameter<ModulatedParameter> (ids::regionPosition).getActiveReaderCount(), 2);
}

TEST_F (PlayPlayheads, TheRegionFollowsAShorterFileWhileNoParameterMoves)
{
    set (quarter);
    loadRamp();
    setPlaying (true);
    hearPositions (1024);

    const auto& playhead = processor.player.playheads[0];
    const auto before = playhead.getState().window.getLength();

    auto half = makeRamp();
    half.resize (length / 2);
    load (write ("half.wav", { half }));
    hearPositions (1024);
    EXPECT_EQ (playhead.getState().window.getLength(), before / 2);
}

TEST_F (PlayPlayheads, TheShortestFilesAreSilent)
{
    loadRamp();
    set ({ { ids::globalPlay, 1.0f }, { ids::declick, 0.1f } });

    // The region keeps four samples clear at the end of a source, so neither length leaves
    // anything to play.
    for (const size_t numSamples : { 1u, 4u })
    {
        load (write ("short.wav", { Samples (numSamples, level) }));
        ASSERT_EQ (shown->getNumSamples(), numSamples);
        EXPECT_EQ (peak (hearGains (256)), 0.0f);
    }
}
} // namespace
} // namespace kiv::play
