#pragma once

#include "units/gen/ActualParameters.h"
#include "units/gen/NoiseGenerator.h"

namespace kiv::gen
{
/** The four waveshapes of one generator, on one phase. It belongs to one thread: a display draws with an oscillator of
 * its own. */
struct Oscillator
{
    /** The whole range of the phase is one cycle. */
    explicit Oscillator (NoiseGenerator, uint32_t startPhase = 0) noexcept;

    /** Puts the gains and timbres at these values, without a glide. */
    void jumpTo (const ActualParameters&) noexcept;

    /** Multiplies the block by the mix of the shapes, while their gains and timbres go halfway to the targets. */
    void process (Block&, const ActualParameters& targets) noexcept;

    /** The same in two halves, so that the noise of many oscillators can be rendered together in between. The first
        returns the noise to render into the block given, unless it is silent; the second takes the same block and
        gives the mix itself, which the caller multiplies by.
    */
    std::optional<NoiseGenerator::Task> beginBlock (const ActualParameters& targets, Block& noiseBlock) noexcept;
    void finishBlock (Block& mix, const ActualParameters& targets, const Block& noiseBlock) noexcept;

private:
    bool isAudible (size_t shape, const ActualParameters&) const noexcept;

    /** Each adds its shape to the mix at its gain, without finishing the ramps' block. */
    void addShape (size_t shape, Block& mix, const Block& cyclePositions, const Block& noiseBlock) noexcept;
    void addSine (Block& mix) const noexcept;
    void addTriangle (Block& mix, const Block& cyclePositions) noexcept;
    void addRectangle (Block& mix, const Block& cyclePositions) noexcept;

    /** Where each sample of the block falls in the cycle, 0 to 1. */
    Block getCyclePositions() const noexcept;
    float getSampleDuration() const noexcept { return static_cast<float> (increment) * 0x1p-32f; }

    NoiseGenerator noise;
    uint32_t phase;
    uint32_t increment = 0;

    // Smoothing a corner changes the sample before it as well, so these shapes are computed one sample ahead.
    float triangleDelayed = 0.0f;
    float rectangleDelayed = 0.0f;

    PerWaveshape<Ramp> gains;
    PerWaveshape<Ramp> timbres;
};
} // namespace kiv::gen
