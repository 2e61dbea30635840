/*
 * Mixes sine, triangle, rectangle and noise from one 32-bit phase whose overflow is the end of a
 * cycle. A block starts with beginBlock(), which sets the phase increment, aims the ramps and
 * describes the noise to render; finishBlock() then adds the audible shapes and moves ramps and
 * phase on. Both need the same targets, since each asks isAudible() anew, and a different answer
 * could mix a noise block that was not rendered. Corners and edges are smoothed with a correction
 * on either side, for which SmoothedShape carries one sample over to the next block.
 */
#include "units/gen/Oscillator.h"

#include "core/dsp/FastMath.h"

#include <cmath>

namespace kiv::gen
{
namespace
{
// Twice the block, and aimed anew in each one, so a gain going from 0 to 1 reaches 0.5, 0.75,
// 0.875 and so on.
constexpr float glideSamples = 2.0f * blockSize;
// Ends a fade that by halving would not reach zero: from a gain of 1 it takes 40 blocks to get
// below this.
constexpr float inaudibleGain = 1.0e-12f;
constexpr float smallestPhaseStep = 0x1p-32f;

/** A shape computed one sample ahead, with what each sample's corner adds to the sample before it. */
struct SmoothedShape
{
    // The sample left over from the last block comes out first, so these shapes run one sample
    // behind the sine.
    explicit SmoothedShape (float delayed) noexcept { ahead.front() = delayed; }

    void set (size_t index, Float4 value, Float4 correctionOfPrevious) noexcept
    {
        // The value goes one place further than its correction, so that corrections[index] lines
        // up with the sample before.
        value.store (&ahead[index + 1]);
        correctionOfPrevious.store (&corrections[index]);
    }

    /** Adds the block to the mix at the gain's ramp, and returns the sample that is left for the next. */
    float finish (Block& mix, const Ramp& gain, float scale, float offset) const noexcept
    {
        gain.readInFours (
            [&] (auto gainsFrom)
            {
                for (size_t i = 0; i < mix.size(); i += Float4::size)
                {
                    const auto sample = (Float4::load (&ahead[i]) + Float4::load (&corrections[i])) * scale + offset;
                    (Float4::load (&mix[i]) + sample * gainsFrom (i)).store (&mix[i]);
                }
            });

        return ahead.back();
    }

    Buffer<float, blockSize + 1> ahead;
    Block corrections;
};

/** How far a smoothed corner of unit slope lies from the sharp one, at a distance of 0 to 1 samples. */
Float4 cornerResidual (Float4 distance) noexcept
{
    // Gives 3/16 at the corner itself, about 0.027 half a sample away and 0 at a whole sample.
    const auto rest = 1.0f - distance;
    return rest * rest * rest * (3.0f + distance) * (1.0f / 16.0f);
}

/** Counts in samples. At a standstill the result is never used, but has to be finite. */
float getSamplesPerCycle (float sampleDuration) noexcept
{
    // With a duration of 0 no distance is less than it, so both callers take their path without
    // smoothing.
    return sampleDuration > 0.0f ? 1.0f / sampleDuration : 0.0f;
}
} // namespace

Oscillator::Oscillator (NoiseGenerator noiseGenerator, uint32_t startPhase) noexcept
    : noise (noiseGenerator), phase (startPhase)
{
}

void Oscillator::jumpTo (const ActualParameters& values) noexcept
{
    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        // Replaces the whole ramp, so that no step of an earlier glide is left.
        gains[shape] = { values.gains[shape] };
        timbres[shape] = { values.timbres[shape] };
    }
}

void Oscillator::process (Block& block, const ActualParameters& targets) noexcept
{
    // Stays unset when the noise is silent; finishBlock() does not read it then.
    Block noiseBlock;

    if (const auto task = beginBlock (targets, noiseBlock))
        NoiseGenerator::render ({ &*task, 1 });

    Block mix;
    finishBlock (mix, targets, noiseBlock);

    for (size_t i = 0; i < block.size(); ++i)
        block[i] *= mix[i];
}

std::optional<NoiseGenerator::Task> Oscillator::beginBlock (const ActualParameters& targets, Block& noiseBlock) noexcept
{
    // One cycle is 2^32, so 0.25 cycles per sample gives 0x40000000. Going through int64_t lets a
    // frequency below 0 or from 1 up wrap round, where a direct conversion to uint32_t would be
    // undefined.
    increment = static_cast<uint32_t> (static_cast<int64_t> (targets.frequency * 0x1p32f));

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        // The timbre of a silent shape stays where it was, and glides on from there once the shape
        // is heard.
        if (isAudible (shape, targets))
        {
            gains[shape].aimAt (targets.gains[shape], glideSamples);
            timbres[shape].aimAt (targets.timbres[shape], glideSamples);
        }
    }

    if (! isAudible (Waveshape::noise, targets))
        return {};

    // Points into this oscillator and at the caller's block, so both have to stay in place until
    // the noise is rendered.
    return NoiseGenerator::Task { &noise, targets.frequency, targets.timbres[Waveshape::noise],
                                  &timbres[Waveshape::noise], &noiseBlock };
}

void Oscillator::finishBlock (Block& mix, const ActualParameters& targets, const Block& noiseBlock) noexcept
{
    mix.fill (0.0f);
    Block positions;

    if (isAudible (Waveshape::triangle, targets) || isAudible (Waveshape::rectangle, targets))
        positions = getCyclePositions();

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        if (! isAudible (shape, targets))
            continue;

        // Has to come before the ramps move on, as the shape is drawn from their values at the
        // block's start.
        addShape (shape, mix, positions, noiseBlock);
        gains[shape].finishBlock();
        timbres[shape].finishBlock();
    }

    // Ends on the phase of the block's last sample, because the shapes step the phase before they
    // use it.
    phase += increment * blockSize;
}

bool Oscillator::isAudible (size_t shape, const ActualParameters& targets) const noexcept
{
    // The larger of the two keeps a shape going while it fades out, and starts it at once when it
    // fades in.
    return std::max (gains[shape].value, targets.gains[shape]) > inaudibleGain;
}

void Oscillator::addShape (size_t shape, Block& mix, const Block& positions, const Block& noiseBlock) noexcept
{
    switch (shape)
    {
        case Waveshape::sine:
            return addSine (mix);
        case Waveshape::triangle:
            return addTriangle (mix, positions);
        case Waveshape::rectangle:
            return addRectangle (mix, positions);
        default:
            // Works on a copy, so that finishBlock() still finds the gain's own ramp at the start
            // of the block.
            Ramp { gains[Waveshape::noise] }.addMultiplied (noiseBlock, mix);
    }
}

void Oscillator::addSine (Block& mix) const noexcept
{
    Buffer<uint32_t, blockSize> positions;
    auto position = phase;

    for (auto& sample : positions)
        sample = position += increment;

    // Without modulation, now or later in the block, the plain phases will do.
    if (const auto index = timbres[Waveshape::sine]; index.value != 0.0f || index.step != 0.0f)
    {
        // Only the fraction of the shift counts, and it fits an int where the whole of it would not.
        Buffer<int32_t, blockSize> shifts;

        index.readInFours (
            [&] (auto indicesFrom)
            {
                for (size_t i = 0; i < shifts.size(); i += Float4::size)
                {
                    const auto cycles = fastSines (&positions[i]) * indicesFrom (i);
                    ((cycles - trunc (cycles)) * 0x1p27f).storeInts (&shifts[i]);
                }
            });

        // 2^27 times 32 is a whole cycle. A shift of 2.25 cycles leaves 0.25, stored as 2^25, and
        // moves the phase by 2^30, a quarter cycle; negative shifts wrap to the same effect.
        for (size_t i = 0; i < shifts.size(); ++i)
            positions[i] += 32u * static_cast<uint32_t> (shifts[i]);
    }

    gains[Waveshape::sine].readInFours (
        [&] (auto gainsFrom)
        {
            for (size_t i = 0; i < mix.size(); i += Float4::size)
                (Float4::load (&mix[i]) + fastSines (&positions[i]) * gainsFrom (i)).store (&mix[i]);
        });
}

void Oscillator::addTriangle (Block& mix, const Block& positions) noexcept
{
    const auto duration = getSampleDuration();
    const auto samplesPerCycle = getSamplesPerCycle (duration);
    SmoothedShape shape (triangleDelayed);

    const auto render = [&] (auto breakpointsFrom)
    {
        for (size_t i = 0; i < mix.size(); i += Float4::size)
        {
            // The ramp lags a rising pitch, and a rise shorter than a sample would make the correction dwarf the wave.
            const auto limited = max (breakpointsFrom (i), duration);
            // Below the smallest step, which takes a standstill, the wave is a pure falling saw;
            // risingPart then keeps the division finite.
            const auto peak = whereLess (limited, smallestPhaseStep, 0.0f, limited);

            // Both slopes from one division.
            const auto risingPart = max (peak, smallestPhaseStep);
            const auto fallingPart = 1.0f - peak;
            const auto inverseProduct = 1.0f / (risingPart * fallingPart);
            // The product cancels to 1 / risingPart here and 1 / fallingPart below: a peak at 0.25
            // gives a rise of 4 and a fall of 1.333 per cycle.
            const auto rise = fallingPart * inverseProduct;
            const auto fall = risingPart * inverseProduct;

            const auto position = Float4::load (&positions[i]);
            // The corners lie at the start of the cycle and at the peak, so this is the distance
            // from the last one passed.
            const auto sinceCorner = whereLess (position, peak, position, position - peak);
            const auto sharp = whereLess (position, peak, position * rise, 1.0f - sinceCorner * fall);

            // Most groups of samples hold no corner, and need no smoothing.
            if (! anyLess (sinceCorner, duration))
            {
                shape.set (i, sharp, 0.0f);
                continue;
            }

            // The change of slope per sample, positive at the bottom corner and negative at the
            // top one.
            const auto slopeChange = (rise + fall) * whereLess (position, peak, duration, -duration);
            const auto bend = whereLess (sinceCorner, duration, slopeChange, 0.0f);
            const auto distance = min (sinceCorner * samplesPerCycle, 1.0f);
            // A sample at this distance after the corner has its predecessor at 1 - distance
            // before it.
            shape.set (i, sharp + bend * cornerResidual (distance), bend * cornerResidual (1.0f - distance));
        }
    };

    timbres[Waveshape::triangle].readInFours (render);
    // Maps the shape from 0 to 1 onto -1 to 1.
    triangleDelayed = shape.finish (mix, gains[Waveshape::triangle], 2.0f, -1.0f);
}

void Oscillator::addRectangle (Block& mix, const Block& positions) noexcept
{
    const auto duration = getSampleDuration();
    const auto samplesPerCycle = getSamplesPerCycle (duration);
    SmoothedShape shape (rectangleDelayed);

    const auto render = [&] (auto widthsFrom)
    {
        for (size_t i = 0; i < mix.size(); i += Float4::size)
        {
            const auto width = widthsFrom (i);
            const auto position = Float4::load (&positions[i]);
            const auto side = whereLess (position, width, 1.0f, -1.0f);
            const auto sinceEdge = whereLess (position, width, position, position - width);

            if (! anyLess (sinceEdge, duration))
            {
                // Takes off the mean, 2 * width - 1, so that the pulse carries no offset. After
                // the scale of 0.5, a width of 0.25 lies at 0.75 for a quarter of the cycle and at
                // -0.25 for the rest.
                shape.set (i, side + 1.0f - 2.0f * width, 0.0f);
                continue;
            }

            const auto jump = whereLess (sinceEdge, duration, side, 0.0f);
            const auto distance = min (sinceEdge * samplesPerCycle, 1.0f);
            const auto rest = 1.0f - distance;
            // For a rising edge half a sample back, the side of 1 becomes 0.75 and the sample
            // before goes from -1 to -0.75.
            shape.set (i, side + (1.0f - rest * rest * jump) - 2.0f * width, distance * distance * jump);
        }
    };

    timbres[Waveshape::rectangle].readInFours (render);
    rectangleDelayed = shape.finish (mix, gains[Waveshape::rectangle], 0.5f, 0.0f);
}

Block Oscillator::getCyclePositions() const noexcept
{
    Block positions;
    auto position = phase;

    // Steps first, as addSine() does. A phase close to the end of the cycle can round up to
    // exactly 1.
    for (auto& fraction : positions)
        fraction = static_cast<float> (position += increment) * 0x1p-32f;

    return positions;
}
} // namespace kiv::gen
