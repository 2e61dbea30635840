#include "units/gen/Oscillator.h"

#include "core/dsp/FastMath.h"

#include <cmath>

namespace kiv::gen
{
namespace
{
constexpr float glideSamples = 2.0f * blockSize;
constexpr float inaudibleGain = 1.0e-12f;
constexpr float smallestPhaseStep = 0x1p-32f;

/** A shape computed one sample ahead, with what each sample's corner adds to the sample before it. */
struct SmoothedShape
{
    explicit SmoothedShape (float delayed) noexcept { ahead.front() = delayed; }

    void set (size_t index, Float4 value, Float4 correctionOfPrevious) noexcept
    {
        value.store (&ahead[index + 1]);
        correctionOfPrevious.store (&corrections[index]);
    }

    /** Writes the block and returns the sample that is left for the next. */
    float finish (Block& block, float scale, float offset) const noexcept
    {
        for (size_t i = 0; i < block.size(); i += Float4::size)
            ((Float4::load (&ahead[i]) + Float4::load (&corrections[i])) * scale + offset).store (&block[i]);

        return ahead.back();
    }

    Buffer<float, blockSize + 1> ahead;
    Block corrections;
};

/** How far a smoothed corner of unit slope lies from the sharp one, at a distance of 0 to 1 samples. */
Float4 cornerResidual (Float4 distance) noexcept
{
    const auto rest = 1.0f - distance;
    return rest * rest * rest * (3.0f + distance) * (1.0f / 16.0f);
}

/** Counts in samples. At a standstill the result is never used, but has to be finite. */
float getSamplesPerCycle (float sampleDuration) noexcept
{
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
        gains[shape] = { values.gains[shape] };
        timbres[shape] = { values.timbres[shape] };
    }
}

void Oscillator::process (Block& block, const ActualParameters& targets) noexcept
{
    Block noiseBlock;

    if (const auto task = beginBlock (targets, noiseBlock))
        NoiseGenerator::render ({ &*task, 1 });

    finishBlock (block, targets, noiseBlock);
}

std::optional<NoiseGenerator::Task> Oscillator::beginBlock (const ActualParameters& targets, Block& noiseBlock) noexcept
{
    increment = static_cast<uint32_t> (static_cast<int64_t> (targets.frequency * 0x1p32f));

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        if (isAudible (shape, targets))
        {
            gains[shape].aimAt (targets.gains[shape], glideSamples);
            timbres[shape].aimAt (targets.timbres[shape], glideSamples);
        }
    }

    if (! isAudible (Waveshape::noise, targets))
        return {};

    return NoiseGenerator::Task { &noise, targets.frequency, targets.timbres[Waveshape::noise],
                                  &timbres[Waveshape::noise], &noiseBlock };
}

void Oscillator::finishBlock (Block& block, const ActualParameters& targets, const Block& noiseBlock) noexcept
{
    Block mix {};

    for (size_t shape = 0; shape < numWaveshapes; ++shape)
    {
        if (! isAudible (shape, targets))
            continue;

        Block wave;
        renderShape (shape, wave, noiseBlock);
        gains[shape].addMultiplied (wave, mix);
        timbres[shape].finishBlock();
    }

    for (size_t i = 0; i < block.size(); ++i)
        block[i] *= mix[i];

    phase += increment * blockSize;
}

bool Oscillator::isAudible (size_t shape, const ActualParameters& targets) const noexcept
{
    return std::max (gains[shape].value, targets.gains[shape]) > inaudibleGain;
}

void Oscillator::renderShape (size_t shape, Block& wave, const Block& noiseBlock) noexcept
{
    switch (shape)
    {
        case Waveshape::sine:
            return renderSine (wave);
        case Waveshape::triangle:
            return renderTriangle (wave);
        case Waveshape::rectangle:
            return renderRectangle (wave);
        default:
            wave = noiseBlock;
    }
}

void Oscillator::renderSine (Block& wave) const noexcept
{
    auto position = phase;

    for (auto& sample : wave)
        sample = fastSine (position += increment);

    const auto index = timbres[Waveshape::sine];

    if (index.value == 0.0f && index.step == 0.0f)
        return;

    // Only the fraction of the shift counts, and it fits an int where the whole of it would not.
    Buffer<int32_t, blockSize> shifts;

    for (size_t i = 0; i < wave.size(); i += Float4::size)
    {
        const auto cycles = Float4::load (&wave[i]) * index.fourFrom (i);
        ((cycles - trunc (cycles)) * 0x1p27f).storeInts (&shifts[i]);
    }

    position = phase;

    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = fastSine ((position += increment) + 32u * static_cast<uint32_t> (shifts[i]));
}

void Oscillator::renderTriangle (Block& wave) noexcept
{
    const auto positions = getCyclePositions();
    const auto duration = getSampleDuration();
    const auto samplesPerCycle = getSamplesPerCycle (duration);
    const auto breakpoint = timbres[Waveshape::triangle];
    SmoothedShape shape (triangleDelayed);

    for (size_t i = 0; i < wave.size(); i += Float4::size)
    {
        // The ramp lags a rising pitch. A rise shorter than a sample would make the corner's correction dwarf the wave.
        const auto limited = max (breakpoint.fourFrom (i), duration);
        const auto peak = whereLess (limited, smallestPhaseStep, 0.0f, limited);
        const auto rise = 1.0f / max (peak, smallestPhaseStep);
        const auto fall = 1.0f / (1.0f - peak);

        const auto position = Float4::load (&positions[i]);
        const auto sinceCorner = whereLess (position, peak, position, position - peak);
        const auto sharp = whereLess (position, peak, position * rise, 1.0f - sinceCorner * fall);

        const auto slopeChange = (rise + fall) * whereLess (position, peak, duration, -duration);
        const auto bend = whereLess (sinceCorner, duration, slopeChange, 0.0f);
        const auto distance = min (sinceCorner * samplesPerCycle, 1.0f);
        shape.set (i, sharp + bend * cornerResidual (distance), bend * cornerResidual (1.0f - distance));
    }

    triangleDelayed = shape.finish (wave, 2.0f, -1.0f);
}

void Oscillator::renderRectangle (Block& wave) noexcept
{
    const auto positions = getCyclePositions();
    const auto duration = getSampleDuration();
    const auto samplesPerCycle = getSamplesPerCycle (duration);
    const auto pulseWidth = timbres[Waveshape::rectangle];
    SmoothedShape shape (rectangleDelayed);

    for (size_t i = 0; i < wave.size(); i += Float4::size)
    {
        const auto width = pulseWidth.fourFrom (i);
        const auto position = Float4::load (&positions[i]);
        const auto side = whereLess (position, width, 1.0f, -1.0f);
        const auto sinceEdge = whereLess (position, width, position, position - width);

        const auto jump = whereLess (sinceEdge, duration, side, 0.0f);
        const auto distance = min (sinceEdge * samplesPerCycle, 1.0f);
        const auto rest = 1.0f - distance;
        shape.set (i, side + (1.0f - rest * rest * jump) - 2.0f * width, distance * distance * jump);
    }

    rectangleDelayed = shape.finish (wave, 0.5f, 0.0f);
}

Block Oscillator::getCyclePositions() const noexcept
{
    Block positions;
    auto position = phase;

    for (auto& fraction : positions)
        fraction = static_cast<float> (position += increment) * 0x1p-32f;

    return positions;
}
} // namespace kiv::gen
