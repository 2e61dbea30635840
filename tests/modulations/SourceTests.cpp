/*
 * Records what three modulation sources send down a wire and compares it with values worked out by
 * hand. A fixture template wires one source to a reader; set changes parameters, and record runs a
 * number of blocks and returns one value for each. Time is therefore counted in blocks. The source
 * keeps its state between recordings of a test, which is why some recordings are thrown away: they
 * let a change settle or an envelope run out.
 */
#include "core/Random.h"
#include "modulations/agitation/Description.h"
#include "modulations/control/Description.h"
#include "modulations/peak/Description.h"
#include "support/BarePatch.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
// Blocks in a second, so a wave at 5 Hz repeats every 750 / 5 = 150 steps.
constexpr int second = 750;

using Signal = std::vector<float>;

/** A source with one wire to a reader. */
template <const ModuleDescription& type>
struct WiredSource : testing::Test
{
    WiredSource()
    {
        // A fixed seed makes the random targets and the chance draws the same on each run.
        seedRandom (1);
        patch.wire (source, reader.getParameter());
    }

    void set (std::initializer_list<std::pair<const char*, float>> values)
    {
        for (const auto& [id, value] : values)
            patch.set (source, id, value);
    }

    /** What the source sends down the wire, at a scale that the probe's range has room for. */
    Signal record (int numBlocks)
    {
        // At this scale an amp of 1 from Agitation or Control arrives as 0.5, while Peak's
        // amplitude arrives unchanged. The expected values below count on that.
        reader.getParameter().getLinks().front()->scale = 0.25;
        return patch.record (reader, numBlocks);
    }

    // Has to be declared first: source and reader are initialised from it, and it is destroyed
    // after them.
    test::BarePatch patch;
    ModulationSource& source = patch.addSource (type);
    ModulatedParameter::Reader reader { patch.document, "probe" };
};

std::vector<int> findPeaks (const Signal& signal)
{
    // A flat top counts once, at its first step, because only the left comparison is strict. The
    // first and last steps are left out, and a signal of fewer than three steps has no peaks.
    std::vector<int> peaks;

    for (std::size_t step = 1; step + 1 < signal.size(); ++step)
        if (signal[step] > signal[step - 1] && signal[step] >= signal[step + 1])
            peaks.push_back (static_cast<int> (step));

    return peaks;
}

// Both helpers dereference the result, so the signal must not be empty.
float highest (const Signal& signal) { return *std::max_element (signal.begin(), signal.end()); }
float lowest (const Signal& signal) { return *std::min_element (signal.begin(), signal.end()); }
} // namespace

using Agitation = WiredSource<agitation::description>;
using Peak = WiredSource<peak::description>;
using Control = WiredSource<control::description>;

TEST_F (Agitation, FullCyclicityGivesARegularSlantedWave)
{
    set ({ { "periodicity", 1.0f }, { "freq", 5.0f }, { "amp", 0.8f }, { "slant", 0.5f } });
    record (second);
    const auto wave = record (4 * second);

    EXPECT_NEAR (highest (wave), 0.4f, 0.001f);
    EXPECT_NEAR (lowest (wave), -0.4f, 0.001f);

    const auto peaks = findPeaks (wave);
    // Averages the distance over all the gaps between peaks: n peaks have n - 1 gaps, each 150
    // steps long at 5 Hz.
    EXPECT_NEAR ((peaks.back() - peaks.front()) / (peaks.size() - 1.0), 150.0, 0.1);

    const auto peak = wave.begin() + peaks.front();
    // With this slant the fall takes about a quarter of the 150 steps. The search covers one
    // period from the first peak, well inside the 3000 recorded steps.
    EXPECT_NEAR (std::min_element (peak, peak + 150) - peak, 38.5, 1.0);
}

TEST_F (Agitation, TheEndsOfEaseAreStaircasesAndStoppingHoldsTheTarget)
{
    for (const auto ease : { -1.0f, 1.0f, 0.0f })
    {
        set ({ { "freq", 5.0f }, { "ease", ease }, { "run", 1.0f } });
        const auto signal = record (2 * second);
        const std::set levels (signal.begin(), signal.end());
        // Two seconds at 5 Hz are 10 cycles with two targets each, so a staircase has 20 levels,
        // plus up to two for the partial steps at the ends. Without ease nearly every step has its
        // own value.
        EXPECT_TRUE (ease == 0.0f ? levels.size() > 1000 : levels.size() >= 20 && levels.size() <= 22) << ease;
        EXPECT_LE (std::max (highest (signal), -lowest (signal)), 0.5f);

        set ({ { "run", 0.0f } });
        const auto ending = record (second);
        // Half a cycle is 75 steps, so after 76 the move that was under way has reached its target
        // and the value stands still.
        EXPECT_EQ (std::set (ending.begin() + 76, ending.end()).size(), 1u);
        // At ease 1 the jump comes at the start of each move, so the target is already reached
        // when the source stops.
        EXPECT_TRUE (ease <= 0.0f || highest (ending) == lowest (ending));
    }
}

TEST_F (Agitation, WiresMoveApartOnlyWhilePolyadic)
{
    ModulatedParameter::Reader other (reader.getParameter());
    const auto& frequency = source.getDocument().getParameter<ModulatedParameter> ("freq");

    for (const auto polyadic : { true, false, true })
    {
        set ({ { "polyadic", polyadic ? 1.0f : 0.0f } });
        const auto value = record (1).front();
        // Both readers follow the same wire, so they differ only if the source keeps a separate
        // state for each of them.
        EXPECT_EQ (other.read (patch.controlRate) != value, polyadic);
        EXPECT_EQ (frequency.getActiveReaderCount(), polyadic ? 2 : 1);
    }

    // The loop ended with polyadic on, so the count drops to 1 because of the inactive reader
    // alone.
    other.setActive (false);
    EXPECT_EQ (frequency.getActiveReaderCount(), 1);
}

TEST_F (Peak, RepeatsAndAmplitudeShareOutTheTime)
{
    EXPECT_EQ (highest (record (10)), 0.0f);

    set ({ { "trigger", 1.0f } });
    auto envelope = record (2 * second);
    ASSERT_EQ (findPeaks (envelope).size(), 1u);
    // The rise takes half of the 750 steps. Step 0 already holds the first increment, so the top
    // is at 374 and step 186 has the level 187 / 375.
    EXPECT_NEAR (findPeaks (envelope)[0], 374, 1);
    EXPECT_NEAR (envelope[186], 187.0f / 375.0f, 0.001f);
    EXPECT_EQ (envelope[751], 0.0f);

    set ({ { "trigger", 0.0f }, { "repeats", 4.0f }, { "amplitude", 0.5f }, { "delay", 0.4f } });
    // Lets the source run a block with the trigger low, so that setting it again counts as a new
    // start.
    record (1);
    set ({ { "trigger", 1.0f } });
    envelope = record (2 * second);
    const auto peaks = findPeaks (envelope);
    ASSERT_EQ (peaks.size(), 4u);
    // Four repeats get 750 / 4 = 187.5 steps each. The delay takes 0.4 of that, 75 steps, and
    // amplitude 0.5 shortens the envelope to 93.75, with its top halfway at 46.9. The peaks are
    // thus 168.75 steps apart.
    EXPECT_NEAR (peaks[0], 75.0 + 46.9, 1.5);
    EXPECT_NEAR (peaks[3] - peaks[0], 3.0 * (75.0 + 93.75), 4.0);
    EXPECT_NEAR (highest (envelope), 0.5f, 0.011f);
}

TEST_F (Peak, HoldsAtTheAmplitudeUntilItIsReleased)
{
    set ({ { "hold", 1.0f }, { "trigger", 1.0f } });
    EXPECT_EQ (record (2 * second).back(), 1.0f);

    set ({ { "amplitude", 0.5f } });
    EXPECT_NEAR (record (2).back(), 0.5f, 1.0e-6f);

    set ({ { "trigger", 0.0f } });
    // From amplitude 0.5 the fall takes half of the usual 375 steps, 187.5, so 190 are enough to
    // reach 0.
    const auto fall = record (190);
    EXPECT_LT (fall.front(), 0.499f);
    EXPECT_EQ (fall.back(), 0.0f);
}

TEST_F (Peak, AHoldThatBeginsWhileTheAmplitudeRisesFollowsItUp)
{
    set ({ { "amplitude", 0.3f }, { "time", 0.001f }, { "hold", 1.0f } });
    record (1);

    // This edit lets the amplitude glide, as the level below 0.5 at step 1 shows. The envelope
    // itself lasts less than one step, so the hold begins long before the glide ends.
    patch.edit (source.getDocument().getParameter ("amplitude"), 1.0f);
    set ({ { "trigger", 1.0f } });
    const auto held = record (second);

    EXPECT_LT (held[1], 0.5f);
    EXPECT_EQ (held.back(), 1.0f);
}

TEST_F (Peak, LoopsAsOftenAsChanceAllows)
{
    for (const auto chance : { 0.0f, 0.5f, 1.0f })
    {
        set ({ { "inf_repeat", 1.0f }, { "time", 0.1f }, { "chance", chance } });
        // Twenty seconds hold 200 loops of 0.1 s. At chance 0.5 the count depends on random draws
        // and gets a wider tolerance.
        EXPECT_NEAR (static_cast<double> (findPeaks (record (20 * second)).size()), 200.0 * chance,
                     chance == 0.5f ? 25.0 : 3.0);
    }
}

TEST_F (Peak, EaseBendsTheCurve)
{
    const std::pair<float, float> quarterLevels[] {
        { -1.0f, 0.0f }, { -0.5f, 0.15625f }, { 0.0f, 0.25f }, { 0.5f, 0.4375f }, { 1.0f, 0.578125f }
    };

    for (const auto& [ease, expected] : quarterLevels)
    {
        // The envelope lasts 800 steps and rises for 400, so step 100 is a quarter of the way up
        // and gives 0.25 without ease.
        set ({ { "time", 800.0f / second }, { "ease", ease }, { "trigger", 1.0f } });
        EXPECT_NEAR (record (100).back(), expected, 0.001f) << ease;
        set ({ { "trigger", 0.0f } });
        // Runs out the 700 steps that are left, so the next case starts from rest.
        record (second);
    }
}

TEST_F (Control, DelaysLoopsAndFreezesItsValue)
{
    set ({ { "delay", 1.0f }, { "amp", 1.0f } });
    const auto step = record (second + 2);
    EXPECT_EQ (step[second - 2], 0.0f);
    EXPECT_NEAR (step[second + 1], 0.5f, 1.0e-6f);

    set ({ { "run", 0.0f }, { "amp", -1.0f } });
    // While stopped the source ignores the new amp, which would otherwise bring the value to -0.5
    // after the delay.
    EXPECT_NEAR (lowest (record (2 * second)), 0.5f, 1.0e-6f);

    set ({ { "run", 1.0f } });
    // Fills half of the one-second delay with the new amp and leaves the old one in the other
    // half, so the loop has both levels to repeat.
    record (second / 2);
    set ({ { "loop", 1.0f }, { "amp", 0.0f } });
    // Thirty rounds would make any loss in the loop visible in the levels checked below.
    record (30 * second);
    const auto loop = record (second + 1);
    EXPECT_NEAR (highest (loop), 0.5f, 0.001f);
    EXPECT_NEAR (lowest (loop), -0.5f, 0.001f);
}

TEST_F (Control, SlantMakesOneDirectionImmediate)
{
    set ({ { "smooth", 1.0f }, { "skew", -1.0f }, { "amp", 1.0f } });
    EXPECT_NEAR (record (1).front(), 0.5f, 1.0e-6f);

    // Two stages with a time constant of 2 s / 6.284 each.
    set ({ { "amp", 0.0f } });
    // Two equal stages decay as (1 + t) * exp (-t). One second is 6.284 / 2 = 3.142 time
    // constants, which leaves about 0.09 of the starting 0.5.
    EXPECT_NEAR (record (second).back(), 0.5f * (1.0f + 3.142f) * std::exp (-3.142f), 0.002f);
}
} // namespace kiv
