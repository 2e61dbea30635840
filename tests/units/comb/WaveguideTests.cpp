/*
 * Runs the waveguide beside a slow model of itself and compares the two sample by sample. The
 * model keeps endless histories instead of lines that wrap and works through one waveguide at a
 * time, so mistakes in lanes or wrapping show up as differences. Both get the same coefficients,
 * weight and input. A second test checks how a period is split between the delays of the two
 * lines.
 */
#include "core/dsp/FastMath.h"
#include "units/comb/Waveguide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kiv::comb
{
namespace
{
constexpr float sampleRate = 48000.0f;

/** An endless line; delay 0 is the sample written last. */
struct History : std::vector<double>
{
    // Delays must not be negative; one past the oldest sample reads as 0.
    double at (double delay) const { return size_t (delay) < size() ? (*this)[size() - 1 - size_t (delay)] : 0.0; }
    double linear (double delay) const { return std::lerp (at (delay), at (delay + 1), delay - std::floor (delay)); }

    double cubic (double delay) const
    {
        // The curve runs between p1 and p2, one sample later than asked: a delay of exactly 100
        // gives at (101).
        const auto t = delay - std::floor (delay);
        const auto p0 = at (delay), p1 = at (delay + 1), p2 = at (delay + 2), p3 = at (delay + 3);
        return (((0.5 * (p3 - p0) + 1.5 * (p1 - p2)) * t + p0 - 2.5 * p1 + 2 * p2 - 0.5 * p3) * t + 0.5 * (p2 - p0)) * t
               + p1;
    }
};

/** The waveguide in its plainest form: one sample at a time, in double precision. */
struct PlainWaveguide
{
    void process (const Coefficients& c, float weight, const Block& input, Block& output)
    {
        const double f = c.frequency, g = (11.583946 * f * f + 3.1415927) * f;
        const double highPass = 1.0f - fastExp2 (c.frequency * -6.2831855f * 1.442695f);
        // The ramps start where the last block ended. With i + 1 the last sample of a block
        // reaches the targets, except that the tap covers half of its way per block and the
        // predelay a 32nd.
        const auto from = ramps;

        for (size_t i = 0; i < input.size(); ++i)
        {
            const auto t = double (i + 1) / blockSize;
            ramps = { std::lerp (from.gain, double (weight * c.gain), t),
                      std::lerp (from.q, double (c.dampingQ), t),
                      std::lerp (from.dispersion, double (c.allpassCoefficient), t),
                      std::lerp (from.allpassDelay, double (c.allpassDelaySamples), t),
                      std::lerp (from.mainDelay, double (c.mainDelaySamples), t),
                      std::lerp (from.tap, double (c.tapFraction), t / 2),
                      std::lerp (from.predelay, double (c.predelaySamples), t / 32) };

            lowPass += (input[i] - lowPass) * highPass;
            predelayLine.push_back (input[i] - lowPass);
            const auto u = predelayLine.linear (ramps.predelay) - c.feedback * feedback;
            // A steady u adds nothing and the old value shrinks by 0.05 % per sample, so a
            // constant offset dies away instead of circling in the loop.
            mainLine.push_back (0.99975 * (u - lastInput) + 0.9995 * mainLine.at (0));
            lastInput = u;

            const auto k = 1.0 / ramps.q;
            const auto v = (mainLine.cubic (ramps.mainDelay) - (k + g) * s1 - s2) * g / ((k + g) * g + 1);
            const auto band = s1 + v;
            s1 = band + v;
            s2 += 2 * g * band;

            // Read before the push, so the delay counts from the sample before. The minus in -k *
            // band and the one before c.feedback cancel round the loop.
            const auto delayed = allpassLine.cubic (ramps.allpassDelay);
            allpassLine.push_back (-k * band - ramps.dispersion * delayed);
            feedback = ramps.dispersion * allpassLine.back() + delayed;

            const auto taps = allpassLine.linear ((1 - ramps.tap) * ramps.allpassDelay)
                              + 2 * ramps.tap * mainLine.linear (ramps.tap * ramps.mainDelay);
            output[i] += float (ramps.gain * taps);
        }
    }

    struct Ramps
    {
        // The first block ramps from these, so they need to match what a new waveguide starts
        // from.
        double gain = 0, q = 1, dispersion = 0, allpassDelay = 0, mainDelay = 100, tap = 0, predelay = 0;
    } ramps;

    History predelayLine, mainLine, allpassLine;
    double lowPass = 0, lastInput = 0, feedback = 0, s1 = 0, s2 = 0;
};
} // namespace

TEST (CombWaveguide, MatchesItsPlainFormInEveryLaneSteadyOrMovingAndAcrossTheWrap)
{
    // Pitch, decay, gain, damping, inharmonicity, position, spread, predelay. Seven of them leave a lane spare. A main
    // delay of 15.3 samples is one short of reading its own run of 16.
    const std::vector<DisplayValues> settings { { 69.0f, 0.1f, 0, 0, 0, 0, 0, 0 },
                                                { 43.0f, 0.2f, -6, 0.3f, 1, 0, 0, 0.001f },
                                                { 43.0f, 0.1f, 0, 0, 0, 1, 0, 0.002f },
                                                { 81.5f, 0.05f, 3, 1, 0.4f, 0.3f, 0, 0.0003f },
                                                { 130.0f, 0.01f, 0, 0.1f, 0.9f, 0.6f, 0, 0 },
                                                { 60.2f, 0, 0, 0.6f, 0.1f, 0.01f, 0, 0.0015f },
                                                { 87.9f, 0.05f, 0, 0.2f, 0, 0.5f, 0, 0.0005f } };
    const auto count = settings.size();

    std::vector<Waveguide> waveguides;
    std::vector<PlainWaveguide> plain (count);
    std::minstd_rand random;

    // Barely long enough for the settings: their lowest note, 43, is just above 97.9 Hz, and their
    // longest predelay is 0.002 s.
    for (size_t i = 0; i < count; ++i)
        waveguides.emplace_back (sampleRate / 97.9f, 0.002f * sampleRate, int (i));

    for (size_t block = 0; block < 1500; ++block)
    {
        std::vector<Block> inputs (count), actual (count), expected (count);
        std::vector<Coefficients> coefficients (count);
        std::vector<Waveguide::Task> tasks;

        for (size_t i = 0; i < count; ++i)
        {
            std::ranges::generate (inputs[i], [&] { return std::uniform_real_distribution (-0.1f, 0.1f) (random); });
            // Every 500 blocks each waveguide moves on to the next settings, so waveguide 0 runs
            // settings 0, 1 and 2.
            coefficients[i] = Coefficients::from (settings[(i + block / 500) % count], sampleRate);
            tasks.push_back ({ &waveguides[i], &coefficients[i], 0.7f, &inputs[i], &actual[i] });
            plain[i].process (coefficients[i], 0.7f, inputs[i], expected[i]);
        }

        Waveguide::process (tasks);

        for (size_t i = 0; i < count; ++i)
            for (size_t sample = 0; sample < blockSize; ++sample)
                ASSERT_NEAR (actual[i][sample], expected[i][sample], 2e-4f) << "waveguide " << i << ", block " << block;
    }
}

TEST (CombWaveguide, DelaysAreRoundedOnlyWhereThatCostsLessThanTwoCents)
{
    for (const auto& [half, expected] : { std::pair (100.3f, 100.3f), { 1000.3f, 1000.0f }, { 999.7f, 1000.0f } })
    {
        // The sample rate below gives note 69 this period. Rounding 100.3 would shift 202.6
        // samples by 0.3, about 2.6 cents, so it stays; in 2002.6 samples the same 0.3 is only
        // 0.26 cents.
        const auto period = 2.0f * half + 2.0f;
        const auto coefficients = Coefficients::from ({ .pitchNote = 69.0f }, 440.0f * period);
        EXPECT_NEAR (coefficients.allpassDelaySamples, expected, 1e-3f);
        // The plain form shows where the 4 samples come from: one in the cubic read of the main
        // line, two in that of the allpass line, and one in the feedback.
        EXPECT_NEAR (coefficients.allpassDelaySamples + coefficients.mainDelaySamples + 4.0f, period, 0.5f);
    }
}
} // namespace kiv::comb
