/*
 * Runs the delay loops of the comb filters, four waveguides side by side. For each block, process
 * aims the ramps at the new coefficients, filters and predelays the input, runs the loops through
 * the main and all-pass lines, adds taps of both lines to the output and settles the ramps. The
 * loops take one of three routes: moving ramps, steady ramps sample by sample, or steady ramps in
 * whole runs when the delays are long enough. Each stage gathers the state of the waveguides into
 * lanes and scatters it back when done.
 */
#include "units/comb/Waveguide.h"

#include "core/dsp/FastMath.h"
#include "core/dsp/Interpolation.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kiv::comb
{
namespace
{
using Task = Waveguide::Task;

constexpr float dcBlockerPole = 0.9995f;
// Half of 1 + pole, which gives the DC blocker a gain of 1 at the highest frequency: 0.99975 * 2 /
// 1.9995 = 1.
constexpr float dcBlockerGain = 0.99975f;
constexpr float tapGlideSamples = 2.0f * blockSize;
constexpr float predelayGlideSamples = 32.0f * blockSize;

/** A glide that only ever covers part of the way never arrives; once the rest is this small, the cheaper steady reads
 * take over. */
void glide (Ramp& ramp, float target, float glideSamples, float negligible) noexcept
{
    ramp.aimAt (target, glideSamples);

    // The second test catches a step too small to change the value within a block. Such a ramp
    // would stay short of its target while its step still counted as moving.
    if (std::abs (target - ramp.value) < negligible || ramp.at (blockSize - 1) == ramp.value)
        ramp = { target };
}

float getHighPassCoefficient (const Task& task) noexcept
{
    // The last factor is 1 / ln 2, so the power of two equals e^(-2 pi f), the usual one-pole
    // coefficient. A frequency of 0.01 gives about 0.061.
    return 1.0f - fastExp2 (task.coefficients->frequency * -6.2831855f * 1.442695f);
}

/** The same ramp of four waveguides. Known to be steady, it gives the compiler a value to work out once a block. */
template <bool steady>
struct FourRamps
{
    FourRamps (const Lanes<Task>& lanes, Ramp Waveguide::* ramp) noexcept
        : start (lanes.gather ([ramp] (const Task& task) { return (task.waveguide->*ramp).value; })),
          step (lanes.gather ([ramp] (const Task& task) { return (task.waveguide->*ramp).step; }))
    {
    }

    Float4 after (Float4 numSamples) const noexcept
    {
        if constexpr (steady)
            return start;
        else
            return start + numSamples * step;
    }

    Float4 start, step;
};

/** Turns a run of four samples from each lane into four samples of the lanes side by side. */
void storeSideBySide (std::array<Float4, Float4::size> runs, InterleavedBlock& destination, size_t index) noexcept
{
    // These are references into the array, so transposing them changes the runs in place, ready to
    // be copied.
    auto& [a, b, c, d] = runs;
    transpose (a, b, c, d);
    std::ranges::copy (runs, destination.begin() + static_cast<std::ptrdiff_t> (index));
}

/** The same line of four waveguides. */
struct FourLines
{
    // The pointers and the slot are taken once, so the object serves for a single block and has to
    // be made after the lines have begun it.
    FourLines (const Lanes<Task>& lanes, DelayLine Waveguide::* line) noexcept
        : lines (lanes.each ([line] (const Task& task) { return &(task.waveguide->*line); })),
          slots (lanes.each ([line] (const Task& task) { return (task.waveguide->*line).getSlots(); })),
          blocks (lanes.each ([line] (const Task& task) { return (task.waveguide->*line).getBlock(); })),
          blockSlot (lanes.gather ([line] (const Task& task)
                                   { return static_cast<float> ((task.waveguide->*line).getBlockSlot()); })),
          length (lanes.gather ([line] (const Task& task)
                                { return static_cast<float> ((task.waveguide->*line).getLength()); }))
    {
    }

    void write (size_t index, Float4 samples) const noexcept
    {
        const auto [a, b, c, d] = samples.toArray();
        blocks[0][index] = a;
        blocks[1][index] = b;
        blocks[2][index] = c;
        blocks[3][index] = d;
    }

    /** Reads one sample further back than the delay, which counts from the last of those written in this block. */
    Float4 read (Float4 numWritten, Float4 delay) const noexcept
    {
        const auto whole = trunc (delay);
        // The slot of the oldest of the four points. With the block at slot 100, 10 samples
        // written and a delay of 5.25, the points are slots 101 to 104, and the result lies a
        // quarter of the way from slot 103 to slot 102.
        const auto unwrapped = blockSlot + numWritten - whole - 4.0f;

        // Slots down to -margin are read as they are; an index below that moves up by the line's
        // length.
        std::array<int32_t, Float4::size> oldest;
        (unwrapped + whereLess (unwrapped, static_cast<float> (-DelayLine::margin), length, 0.0f))
            .storeInts (oldest.data());

        // Each load brings four neighbouring samples of one lane. Transposed, y3 holds the oldest
        // point of all four lanes and y0 the newest.
        auto y3 = Float4::load (slots[0] + oldest[0]);
        auto y2 = Float4::load (slots[1] + oldest[1]);
        auto y1 = Float4::load (slots[2] + oldest[2]);
        auto y0 = Float4::load (slots[3] + oldest[3]);
        transpose (y3, y2, y1, y0);
        return interpolateCubic (y0, y1, y2, y3, delay - whole);
    }

    /** What read gives for each sample of a run, for delays that stay where they are and reach back only to samples
       written before the run, which is a multiple of four long. Sample i of the block reads with i + ahead written.
    */
    void readRun (size_t first, size_t count, int ahead, Float4 delay, InterleavedBlock& delayed) const noexcept
    {
        const auto fractions = (delay - trunc (delay)).toArray();
        std::array<int32_t, Float4::size> wholes;
        delay.storeInts (wholes.data());
        std::array<const float*, Float4::size> oldest;

        // The same slot as in read, with first + ahead as the number written. It is worked out
        // once, and the run then reads straight on from there.
        for (size_t lane = 0; lane < oldest.size(); ++lane)
            oldest[lane] = lines[lane]->getSamplesFrom (lines[lane]->getBlockSlot() + static_cast<int> (first) + ahead
                                                        - wholes[lane] - 4);

        // Along time, so that each lane's four points are four loads that need no transposing.
        for (size_t i = 0; i < count; i += Float4::size)
        {
            std::array<Float4, Float4::size> runs;

            for (size_t lane = 0; lane < runs.size(); ++lane)
            {
                // The curve gives a whole delay its sample itself, and delays are often rounded to whole ones.
                const auto* from = oldest[lane] + i;

                if (fractions[lane] == 0.0f)
                    runs[lane] = Float4::load (from + 2);
                else
                    runs[lane] =
                        interpolateCubic (Float4::load (from + 3), Float4::load (from + 2), Float4::load (from + 1),
                                          Float4::load (from), Float4 (fractions[lane]));
            }

            storeSideBySide (runs, delayed, first + i);
        }
    }

    /** What DelayLine::read gives at delays that stay where they are, for the whole block. */
    void readLinear (const std::array<float, Float4::size>& delays, InterleavedBlock& delayed) const noexcept
    {
        std::array<DelayLine::SteadyRead, Float4::size> reads;

        for (size_t lane = 0; lane < reads.size(); ++lane)
            reads[lane] = lines[lane]->readSteadily (delays[lane]);

        for (size_t i = 0; i < delayed.size(); i += Float4::size)
        {
            std::array<Float4, Float4::size> runs;

            for (size_t lane = 0; lane < runs.size(); ++lane)
                runs[lane] = reads[lane].fourFrom (i);

            storeSideBySide (runs, delayed, i);
        }
    }

    void writeRun (size_t first, size_t count, const InterleavedBlock& samples) const noexcept
    {
        for (auto i = first; i < first + count; i += Float4::size)
        {
            // Copies, since the transposition works in place and the source is const. It undoes
            // the interleaving, so that each lane's four samples go to its own line in one store.
            auto a = samples[i], b = samples[i + 1], c = samples[i + 2], d = samples[i + 3];
            transpose (a, b, c, d);
            a.store (blocks[0] + i);
            b.store (blocks[1] + i);
            c.store (blocks[2] + i);
            d.store (blocks[3] + i);
        }
    }

    std::array<DelayLine*, Float4::size> lines;
    std::array<float*, Float4::size> slots, blocks;
    Float4 blockSlot, length;
};
} // namespace

Waveguide::Waveguide (float longestPeriodSamples, float longestPredelaySamples, int index)
    : predelayLine (longestPredelaySamples, 3 * index),
      mainLine (0.5f * longestPeriodSamples, 3 * index + 1),
      allpassLine (longestPeriodSamples, 3 * index + 2)
{
}

void Waveguide::process (std::span<const Task> tasks) noexcept
{
    // Made once for all the waveguides, and every sample of it is written before it is read.
    Uncleared<LoopBlocks> scratch;
    auto& blocks = scratch.blocks;

    for (size_t first = 0; first < tasks.size(); first += Float4::size)
    {
        // The last group may be smaller: six tasks make one group of four and one of two.
        const Lanes lanes (tasks.subspan (first));

        // The ramps must be aimed before the choice of route below, which tests their steps.
        for (const auto& task : lanes)
            task.waveguide->beginBlock (*task.coefficients, task.weight);

        highPassAndPredelay (lanes, blocks.signal);

        // Lanes share one route, so a single waveguide with a moving loop sends the whole group
        // down the general one.
        if (! std::ranges::all_of (lanes, [] (const Task& task) { return task.waveguide->hasSteadyLoop(); }))
            runLoops<false> (lanes, blocks.signal);
        else if (const auto runLength = getRunLength (lanes); runLength > 0)
            runLoopsInRuns (lanes, blocks, runLength);
        else
            runLoops<true> (lanes, blocks.signal);

        // One waveguide at a time, because tasks of several filters may add to the same output,
        // and sums made side by side would overwrite each other.
        for (const auto& task : lanes)
        {
            task.waveguide->addTaps (*task.output);
            task.waveguide->finishBlock (*task.coefficients);
        }
    }
}

void Waveguide::beginBlock (const Coefficients& targets, float weight) noexcept
{
    outputGain.aimAt (weight * targets.gain);
    dampingQ.aimAt (targets.dampingQ);
    allpassCoefficient.aimAt (targets.allpassCoefficient);
    allpassDelay.aimAt (targets.allpassDelaySamples);
    mainDelay.aimAt (targets.mainDelaySamples);
    glide (tapFraction, targets.tapFraction, tapGlideSamples, 1.0e-9f);
    glide (predelay, targets.predelaySamples, predelayGlideSamples, 1.0e-5f);

    for (auto* line : { &predelayLine, &mainLine, &allpassLine })
        line->beginBlock();

    // Comes last because it works from the ramps aimed above.
    silenceForgotten();
}

// Tells each line the shortest and longest delays that it will be read at in this block, before
// the first read. Anything that reads a line at other delays has to add its span here.
void Waveguide::silenceForgotten() noexcept
{
    using Range = std::pair<float, float>;
    // A ramp is straight, so its ends are its extremes. The written return type matters:
    // std::minmax returns references, one of them to a temporary, and Range copies both in time.
    const auto through = [] (const Ramp& ramp) -> Range { return std::minmax (ramp.value, ramp.at (blockSize - 1)); };

    // The taps read at a fraction of each loop's delay, which moves too.
    const auto times = [] (Range a, Range b) -> Range
    {
        // The corner products bound every product of the two ranges: fractions of 0.2 to 0.4 and
        // delays of 100 to 200 give 20 to 80.
        const auto products = { a.first * b.first, a.first * b.second, a.second * b.first, a.second * b.second };
        return { std::min (products), std::max (products) };
    };

    const auto main = through (mainDelay), allpass = through (allpassDelay), fraction = through (tapFraction);
    // The all-pass line is tapped at the rest of the fraction, so the ends swap: the largest
    // fraction gives the smallest rest.
    const auto tapMain = times (fraction, main),
               tapAllpass = times ({ 1.0f - fraction.second, 1.0f - fraction.first }, allpass);
    const auto predelays = through (predelay);

    mainLine.silenceForgotten (main.first, main.second);
    mainLine.silenceForgotten (tapMain.first, tapMain.second);
    allpassLine.silenceForgotten (allpass.first, allpass.second);
    allpassLine.silenceForgotten (tapAllpass.first, tapAllpass.second);
    predelayLine.silenceForgotten (predelays.first, predelays.second);
}

void Waveguide::highPassAndPredelay (const Lanes<Task>& lanes, InterleavedBlock& signal) noexcept
{
    interleave (lanes.each ([] (const Task& task) { return task.input; }), signal);

    const auto coefficient = lanes.gather (getHighPassCoefficient);
    // Returns a reference, so that the same accessor both gathers the state and writes it back.
    const auto getLowPass = [] (const Task& task) -> float& { return task.waveguide->inputLowPass; };
    auto lowPass = lanes.gather (getLowPass);

    for (auto& sample : signal)
    {
        // The low-pass follows the input, and taking it away leaves the high-passed signal.
        lowPass = interpolateLinear (lowPass, sample, coefficient);
        sample -= lowPass;
    }

    lanes.scatterFields (lowPass, getLowPass);

    const FourLines predelayLines (lanes, &Waveguide::predelayLine);
    // The whole block is written before any of it is read, so predelays shorter than a block find
    // their samples, and signal is free to take the result.
    predelayLines.writeRun (0, signal.size(), signal);

    if (std::ranges::all_of (lanes, [] (const Task& task) { return task.waveguide->predelay.step == 0.0f; }))
        return predelayLines.readLinear (lanes.each ([] (const Task& task) { return task.waveguide->predelay.value; }),
                                         signal);

    FourBlocks blocks;

    for (size_t lane = 0; lane < lanes.size(); ++lane)
        lanes[lane].waveguide->readGlidingPredelay (blocks[lane]);

    // In a group of fewer than four, the last block stands in for the others: two lanes give
    // blocks 0, 1, 1, 1. Blocks that were not filled are not read.
    const auto last = lanes.size() - 1;
    interleave ({ &blocks[0], &blocks[std::min<size_t> (1, last)], &blocks[std::min<size_t> (2, last)], &blocks[last] },
                signal);
}

void Waveguide::readGlidingPredelay (Block& block) noexcept
{
    Block delays;

    for (size_t i = 0; i < delays.size(); i += Float4::size)
        predelay.fourFrom (i).store (&delays[i]);

    predelayLine.read (delays, block);
}

// The tap fraction and the predelay do not count, since the loops never use them; the stages that
// do test those ramps themselves.
bool Waveguide::hasSteadyLoop() const noexcept
{
    return mainDelay.step == 0.0f && allpassDelay.step == 0.0f && dampingQ.step == 0.0f
           && allpassCoefficient.step == 0.0f;
}

// Within a run all reads come before all writes, so no read may need a sample of its own run. The
// main line allows as many samples as its whole delay. The all-pass line is read one sample
// earlier in the order of writing, which allows one more.
size_t Waveguide::getRunLength (const Lanes<Task>& lanes) noexcept
{
    auto shortest = blockSize;

    for (const auto& task : lanes)
        shortest = std::min ({ shortest, static_cast<int> (task.waveguide->mainDelay.value),
                               static_cast<int> (task.waveguide->allpassDelay.value) + 1 });

    // A power of two from 4 up is a multiple of four, as the vector reads need. Delays of 50.3 and
    // 20.7 allow 21 samples, which becomes 16; fewer than 4 give 0, which rules runs out.
    return shortest < Float4::size ? 0 : std::bit_floor (static_cast<size_t> (shortest));
}

template <typename Sample>
Sample Waveguide::LoopState<Sample>::enter (Sample input, Sample feedbackGain) noexcept
{
    const auto entered = input - feedbackGain * feedback;
    // The DC blocker sits inside the loop, so a constant offset dies away instead of going round.
    lastBlocked = dcBlockerGain * (entered - lastInput) + dcBlockerPole * lastBlocked;
    lastInput = entered;
    return lastBlocked;
}

template <typename Sample>
Sample Waveguide::LoopState<Sample>::resonate (Sample delayed, Sample dispersed, const BandCoefficients& coefficients,
                                               Sample damping, Sample dispersion) noexcept
{
    // Inverted here and subtracted on entry, so that it is the harmonics of the pitch that ring.
    const auto damped = (0.0f - damping) * band.process (delayed, coefficients).bandPass;
    // An all-pass around the second line: it has the same gain at all frequencies but delays them
    // differently, which moves the partials off the harmonics. At a dispersion of 0 it is a plain
    // delay.
    const auto stored = damped - dispersion * dispersed;
    feedback = dispersion * stored + dispersed;
    return stored;
}

template <bool steady>
void Waveguide::runLoops (const Lanes<Task>& lanes, const InterleavedBlock& signal) noexcept
{
    using Ramps = FourRamps<steady>;
    const FourLines mainLines (lanes, &Waveguide::mainLine), allpassLines (lanes, &Waveguide::allpassLine);
    const Ramps mainDelays (lanes, &Waveguide::mainDelay), allpassDelays (lanes, &Waveguide::allpassDelay);
    const Ramps qs (lanes, &Waveguide::dampingQ), dispersions (lanes, &Waveguide::allpassCoefficient);
    // Frequency and feedback have no ramps. They take their new values at the start of the block,
    // so they do not bear on whether a loop is steady.
    const auto frequency = lanes.gather ([] (const Task& task) { return task.coefficients->frequency; });
    const auto feedbackGain = lanes.gather ([] (const Task& task) { return task.coefficients->feedback; });

    const auto getLoop = [] (const Task& task) -> auto& { return task.waveguide->loop; };
    auto state = lanes.gatherFields<LoopState<Float4>> (getLoop);
    Float4 count;

    for (size_t i = 0; i < signal.size(); ++i)
    {
        // The main line is written before it is read, so its read counts the current sample. The
        // all-pass line has to be read first, as what it stores depends on what it gave, so its
        // read counts one fewer.
        const auto countBefore = count;
        count += 1.0f;
        mainLines.write (i, state.enter (signal[i], feedbackGain));

        // Steady, the division and the filter's coefficients move out of the loop.
        const auto damping = 1.0f / qs.after (count);
        const auto delayed = mainLines.read (count, mainDelays.after (count));
        const auto dispersed = allpassLines.read (countBefore, allpassDelays.after (count));
        const auto dispersion = dispersions.after (count);
        allpassLines.write (i, state.resonate (delayed, dispersed, { frequency, damping }, damping, dispersion));
    }

    lanes.scatterFields (state, getLoop);
}

// The same arithmetic as the steady runLoops, with the line reads and writes gathered into runs.
// The ramps' values are enough, as their steps are zero here.
void Waveguide::runLoopsInRuns (const Lanes<Task>& lanes, LoopBlocks& blocks, size_t runLength) noexcept
{
    const auto& signal = blocks.signal;
    const FourLines mainLines (lanes, &Waveguide::mainLine), allpassLines (lanes, &Waveguide::allpassLine);
    const auto mainDelay = lanes.gather ([] (const Task& task) { return task.waveguide->mainDelay.value; });
    const auto allpassDelay = lanes.gather ([] (const Task& task) { return task.waveguide->allpassDelay.value; });
    const auto damping = 1.0f / lanes.gather ([] (const Task& task) { return task.waveguide->dampingQ.value; });
    const auto dispersion = lanes.gather ([] (const Task& task) { return task.waveguide->allpassCoefficient.value; });
    const auto feedbackGain = lanes.gather ([] (const Task& task) { return task.coefficients->feedback; });
    const LoopState<Float4>::BandCoefficients band {
        lanes.gather ([] (const Task& task) { return task.coefficients->frequency; }), damping
    };

    const auto getLoop = [] (const Task& task) -> auto& { return task.waveguide->loop; };
    auto state = lanes.gatherFields<LoopState<Float4>> (getLoop);

    // Each is read into, then overwritten with what goes into its line.
    auto& [main, allpass] = blocks.runs;

    // Needs a run length that divides the block, or the last run would go past its end.
    for (size_t first = 0; first < signal.size(); first += runLength)
    {
        // The 1 and the 0 keep the order of runLoops: the main line read after the current sample
        // is written, the all-pass line before.
        mainLines.readRun (first, runLength, 1, mainDelay, main);
        allpassLines.readRun (first, runLength, 0, allpassDelay, allpass);

        for (auto i = first; i < first + runLength; ++i)
        {
            // Saved first, because the next line overwrites its place with what goes into the main
            // line.
            const auto delayed = main[i];
            main[i] = state.enter (signal[i], feedbackGain);
            allpass[i] = state.resonate (delayed, allpass[i], band, damping, dispersion);
        }

        // Written before the next run starts, since that run may reach back to these samples.
        mainLines.writeRun (first, runLength, main);
        allpassLines.writeRun (first, runLength, allpass);
    }

    lanes.scatterFields (state, getLoop);
}

void Waveguide::addTaps (Block& output) noexcept
{
    if (tapFraction.step == 0.0f && mainDelay.step == 0.0f && allpassDelay.step == 0.0f)
    {
        // The fraction splits both delays: 0.25 with delays of 200 and 80 taps the main line at 50
        // and the all-pass line at 60, and weights the main tap by 0.5.
        const auto mainTap = mainLine.readSteadily (tapFraction.value * mainDelay.value);
        const auto allpassTap = allpassLine.readSteadily ((1.0f - tapFraction.value) * allpassDelay.value);
        const auto twiceTap = 2.0f * Float4 (tapFraction.value);
        return addTaps ([&] (size_t i) { return allpassTap.fourFrom (i) + twiceTap * mainTap.fourFrom (i); }, output);
    }

    Block mainDelays, allpassDelays, mainTap, allpassTap;

    // Fraction and delay may both move, so their product is worked out for each sample.
    for (size_t i = 0; i < output.size(); i += Float4::size)
    {
        (tapFraction.fourFrom (i) * mainDelay.fourFrom (i)).store (&mainDelays[i]);
        ((1.0f - tapFraction.fourFrom (i)) * allpassDelay.fourFrom (i)).store (&allpassDelays[i]);
    }

    mainLine.read (mainDelays, mainTap);
    allpassLine.read (allpassDelays, allpassTap);
    // A copy, which the output cannot alias.
    const auto tap = tapFraction;
    addTaps ([&] (size_t i)
             { return Float4::load (&allpassTap[i]) + 2.0f * tap.fourFrom (i) * Float4::load (&mainTap[i]); }, output);
}

template <typename Taps>
void Waveguide::addTaps (Taps taps, Block& output) noexcept
{
    const auto gain = outputGain;

    if (gain.step == 0.0f)
    {
        const Float4 steadyGain = gain.value;

        for (size_t i = 0; i < output.size(); i += Float4::size)
            (Float4::load (&output[i]) + taps (i) * steadyGain).store (&output[i]);
    }
    else
    {
        for (size_t i = 0; i < output.size(); i += Float4::size)
            (Float4::load (&output[i]) + taps (i) * gain.fourFrom (i)).store (&output[i]);
    }

    // Done here for both routes. finishBlock leaves this ramp out, so it advances once a block.
    outputGain.finishBlock();
}

// Has to get the coefficients that beginBlock aimed at. The loop's ramps then stand still, and the
// next block is steady unless its targets differ.
void Waveguide::finishBlock (const Coefficients& targets) noexcept
{
    // Set, not summed: a delay that is meant to be whole must not miss by a rounding error.
    dampingQ = { targets.dampingQ };
    allpassCoefficient = { targets.allpassCoefficient };
    allpassDelay = { targets.allpassDelaySamples };
    mainDelay = { targets.mainDelaySamples };
    // These two may need many blocks to arrive, so they move on by one block and are not set to
    // their targets.
    tapFraction.finishBlock();
    predelay.finishBlock();
}
// The ramps keep their values, so only the sound is dropped, not the settings. For the lines,
// beginBlock follows up through silenceForgotten.
void Waveguide::forget() noexcept
{
    predelayLine.forget();
    mainLine.forget();
    allpassLine.forget();
    inputLowPass = 0.0f;
    loop = {};
}
} // namespace kiv::comb
