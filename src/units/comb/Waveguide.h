#pragma once

#include "core/dsp/Lanes.h"
#include "core/dsp/StateVariableFilter.h"
#include "units/comb/Coefficients.h"
#include "units/comb/DelayLine.h"

namespace kiv::comb
{
/** One channel of one comb filter. Audio thread only, once built.

    input - high-pass - predelay -(-)- DC blocker - main delay - band-pass - allpass delay -+
                                   |                    |                        |          |
                                   |                   tap ------ output ------ tap         |
                                   +--------------------------- feedback -------------------+
*/
struct Waveguide
{
    struct Task
    {
        Waveguide* waveguide;
        const Coefficients* coefficients;
        float weight;
        const Block* input;

        /** Added to. */
        Block* output;
    };

    /** Every waveguide of a bank should have an index of its own. */
    Waveguide (float longestPeriodSamples, float longestPredelaySamples, int index);

    /** Runs any number of waveguides for one block, four at a time. */
    static void process (std::span<const Task>) noexcept;

    /** Forgets the sound in its lines, filters and feedback, at the cost of a few assignments; the ramps of its
     * coefficients stay where they are. */
    void forget() noexcept;

private:
    template <typename Sample>
    struct LoopState
    {
        using BandCoefficients = typename StateVariableFilter<Sample>::Coefficients;

        /** Takes the input and returns what the main line is given. */
        Sample enter (Sample input, Sample feedbackGain) noexcept;

        /** Takes what the main and allpass lines give and returns what the allpass line is given. */
        Sample resonate (Sample delayed, Sample dispersed, const BandCoefficients&, Sample damping,
                         Sample dispersion) noexcept;

        Sample lastInput = 0.0f, lastBlocked = 0.0f, feedback = 0.0f;
        StateVariableFilter<Sample> band;
    };

    void beginBlock (const Coefficients&, float weight) noexcept;

    /** Tells each line how far back this block reads it, once the ramps are aimed. */
    void silenceForgotten() noexcept;

    static void highPassAndPredelay (const Lanes<Task>&, InterleavedBlock& signal) noexcept;

    /** Whether none of the ramps that the loop reads moves in this block. */
    bool hasSteadyLoop() const noexcept;

    /** For steady loops: the longest run of a block, a power of two, in which they read back none of the samples that
        they write; 0 below four samples. */
    static size_t getRunLength (const Lanes<Task>&) noexcept;

    template <bool steady>
    static void runLoops (const Lanes<Task>&, const InterleavedBlock& signal) noexcept;

    struct LoopBlocks
    {
        InterleavedBlock signal;

        /** What the main and allpass lines give and are given in a run. */
        std::array<InterleavedBlock, 2> runs;
    };

    /** For a steady loop: the delays are read for a run of samples at a time, along time. */
    static void runLoopsInRuns (const Lanes<Task>&, LoopBlocks&, size_t runLength) noexcept;

    void readGlidingPredelay (Block&) noexcept;

    void addTaps (Block& output) noexcept;

    template <typename Taps>
    void addTaps (Taps, Block& output) noexcept;
    void finishBlock (const Coefficients&) noexcept;

    DelayLine predelayLine, mainLine, allpassLine;
    float inputLowPass = 0.0f;
    LoopState<float> loop;

    Ramp mainDelay { 100.0f };
    Ramp dampingQ { 1.0f };
    Ramp outputGain, allpassCoefficient, allpassDelay, tapFraction, predelay;
};
} // namespace kiv::comb
