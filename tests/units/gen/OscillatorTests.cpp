/*
 * Compares the oscillator with a slow reference that computes the same shapes one sample at a
 * time. Both start from the same seed and frequency and get the same targets block by block, and
 * their state runs on through the changes of pitch and timbre, so a slip in either phase, ramp or
 * filter shows up in later samples. Further tests bound the level of the saw at extreme pitches
 * and check the formulas that turn parameter values into targets.
 */
#include "units/gen/Oscillator.h"
#include "units/gen/ParameterValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kiv::gen
{
namespace
{
constexpr int seed = 12345;

/** The oscillator in its plainest form: one sample at a time, with branches and in double precision. */
struct PlainOscillator
{
    explicit PlainOscillator (double frequency)
    {
        // Ten steps bring the random sequence and the filter to where a new Oscillator starts.
        // Without them the noise would differ from the first sample on.
        for (int i = 0; i < 10; ++i)
            noise (frequency, 1.0, 0.0);
    }

    // The phase is modulated by a sine of its own pitch. The index counts in cycles: 0 gives a
    // pure sine, and 0.25 swings the phase by up to a quarter cycle. Like the next two shapes, it
    // reads the phase that render() has just set.
    double sine (double index) const
    {
        constexpr auto turn = 2.0 * std::numbers::pi;
        return std::sin (turn * (e + index * std::sin (turn * e)));
    }

    // Rises from 0 to 1 until the phase reaches b, then falls back. Both corners are rounded over
    // the sample before and the sample after, so the output comes one sample late: only then is it
    // known that a corner followed.
    double triangle (double b)
    {
        // The correction for half a sample distance u: 3/16 right at the corner and 0 at u = 0.5,
        // one whole sample away.
        const auto q = [] (double u) { return 0.1875 - u + 1.5 * u * u - u * u * u * u; };
        // At morph 0 the breakpoint equals the frequency, and it ramps, so it can lag behind a
        // rising pitch. The limit makes the rise last at least one sample and keeps 1 / b finite.
        b = std::max (b, h);
        const auto dt = e < b ? e : e - b;
        // The change of slope per sample: positive at the lower corner, where the phase wraps, and
        // negative at the peak. It is 0 when no corner lies within the last sample.
        const auto bend = dt < h ? (e < b ? h : -h) * (1.0 / b + 1.0 / (1.0 - b)) : 0.0;
        const auto value = triangleDelayed + bend * q ((1.0 - dt / h) / 2.0);
        triangleDelayed = (e < b ? e / b : 1.0 - dt / (1.0 - b)) + bend * q (dt / h / 2.0);
        return 2.0 * value - 1.0;
    }

    // x is the time since the last edge in samples. Below 1 the edge fell between the previous
    // sample and this one, and both are bent towards each other, the previous one while it is
    // still held back.
    double rectangle (double w)
    {
        const auto side = e > w ? -1.0 : 1.0;
        const auto x = (e < w ? e : e - w) / h;
        const auto value = rectangleDelayed + (x < 1.0 ? x * x * side : 0.0);
        // A pulse of width w has a mean of 2w - 1, which is taken out here. After halving, a width
        // of 0.25 swings between 0.75 and -0.25.
        rectangleDelayed = side + 1.0 - (x < 1.0 ? (1.0 - x) * (1.0 - x) * side : 0.0) - 2.0 * w;
        return 0.5 * value;
    }

    // Filters white noise with a state variable filter whose integrators are ic1 and ic2. The
    // morph fades from its low-pass output to its band-pass output, and k is the damping.
    double noise (double f, double k, double morph)
    {
        random = random * 1664525u + 1013904223u;
        // A cubic in place of tan (pi * f), the usual coefficient of such a filter.
        const auto g = (11.583946 * f * f + 3.1415927) * f;
        const auto v = (int32_t (random) * 0x1p-31 - (k + g) * ic1 - ic2) * g / ((k + g) * g + 1.0);
        const auto band = ic1 + v;
        const auto low = ic2 + g * band;
        ic1 = band + v;
        ic2 = low + g * band;
        return low + morph * (band - low);
    }

    std::array<double, blockSize> render (const ActualParameters& targets, size_t shape)
    {
        // One cycle is 2^32, so the phase wraps by plain unsigned overflow. h is taken from the
        // truncated increment, not from the frequency, to be exactly the distance between two
        // samples.
        const auto increment = uint32_t (targets.frequency * 0x1p32);
        // Each step is 1/128 of the way and a block has 64 samples, so a block covers half of what
        // remains. A gain going from 0 to 1 ends its blocks at 0.5, 0.75 and 0.875. Pitch and the
        // damping of the noise take their targets at once.
        const auto gainStep = (targets.gains[shape] - gain) / 128.0;
        const auto timbreStep = (targets.timbres[shape] - timbre) / 128.0;
        h = increment * 0x1p-32;
        std::array<double, blockSize> block {};

        for (auto& sample : block)
        {
            e = (phase += increment) * 0x1p-32;
            gain += gainStep;
            timbre += timbreStep;
            sample = gain
                     * (shape == Waveshape::sine       ? sine (timbre)
                        : shape == Waveshape::triangle ? triangle (timbre)
                        : shape == Waveshape::rectangle
                            ? rectangle (timbre)
                            : noise (targets.frequency, 1.0 / (32.0 * targets.timbres[shape] + 0.3), timbre));
        }

        return block;
    }

    uint32_t phase = 0, random = seed;
    double e = 0, h = 0, gain = 0, timbre = 0, triangleDelayed = 0, rectangleDelayed = 0, ic1 = 0, ic2 = 0;
};

ActualParameters makeTargets (size_t shape, float note, float morph, float ratio = 1.0f)
{
    ParameterValues values;
    values.frequency = note;
    values.ratio = ratio;
    // The other shapes are left at -120 dB, a factor of 1e-6, far below the tolerance of the
    // comparison.
    values.shapeGains.fill (-120.0f);
    values.shapeGains[shape] = 0.0f;
    values.shapeMorphs.fill (morph);
    return ActualParameters::from (values, 48000.0f);
}

Block render (Oscillator& oscillator, const ActualParameters& targets)
{
    Block block;
    // Ones, not zeros: an oscillator that added to the block instead of replacing its contents
    // would come out 1 too high.
    block.fill (1.0f);
    oscillator.process (block, targets);
    return block;
}
} // namespace

TEST (GenOscillator, EveryShapeMatchesItsPlainFormThroughChangesOfPitchAndTimbre)
{
    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        Oscillator oscillator ({ seed, 0.01f });
        PlainOscillator plain (0.01);

        for (const auto& [note, morph] :
             { std::pair (69.3f, 0.0f), { 100.0f, 0.4f }, { 50.0f, 0.95f }, { 131.0f, 0.7f }, { 57.0f, 0.1f } })
        {
            const auto targets = makeTargets (shape, note, morph);

            for (int block = 0; block < 30; ++block)
            {
                const auto actual = render (oscillator, targets);
                const auto expected = plain.render (targets, shape);

                for (size_t i = 0; i < actual.size(); ++i)
                    ASSERT_NEAR (actual[i], expected[i], 1e-3)
                        << waveshapes[shape].name << " at note " << note << ", block " << block;
            }
        }
    }
}

TEST (GenOscillator, TheSawStaysWithinItsLevelWhenThePitchLeapsOrStops)
{
    Oscillator oscillator ({ seed, 0.01f });

    // At a ratio of 0 the breakpoint halves every block, down through the denormals.
    for (const auto& [note, ratio] : { std::pair (24.0f, 0.0f),
                                       { 24.0f, 0.01f },
                                       { 125.0f, 1.0f },
                                       { 24.0f, 1.0f },
                                       { 24.0f, 0.0f },
                                       { 132.0f, 16.0f } })
        for (int block = 0; block < 200; ++block)
            for (const auto sample : render (oscillator, makeTargets (Waveshape::triangle, note, 0.0f, ratio)))
                ASSERT_LE (std::abs (sample), 1.001f) << "note " << note << ", ratio " << ratio << ", block " << block;
}

TEST (GenOscillator, TimbresAndTheNoiseLevelFollowTheFrequency)
{
    ParameterValues values;
    // Note -42 is about 0.7227 Hz, which at a sample rate of 80 is the 0.009033 cycles per sample
    // in the formulas below. The breakpoint and the width run between that frequency and 0.5, in
    // opposite directions as their morph rises.
    values.frequency = -42.0f;
    values.ratio = 1.0f;
    values.shapeMorphs = { 1.0f, 0.5f, 0.25f, 0.5f };
    const auto targets = ActualParameters::from (values, 80.0f);

    EXPECT_NEAR (targets.timbres[Waveshape::sine], 7.5489144f, 1e-4f);
    EXPECT_NEAR (targets.timbres[Waveshape::triangle], 0.009033067f + 0.49096695f * std::pow (0.5f, 2.25f), 1e-6f);
    EXPECT_NEAR (targets.timbres[Waveshape::rectangle], 0.009033067f + 0.49096695f * 0.75f, 1e-6f);
    EXPECT_NEAR (targets.gains[Waveshape::noise], 0.5f / std::sqrt (0.75f * 0.009033067f + 0.2501f), 1e-6f);
}
} // namespace kiv::gen
