#pragma once

#include "core/dsp/Lanes.h"
#include "core/dsp/Ramp.h"
#include "core/dsp/StateVariableFilter.h"
#include "units/gen/ActualParameters.h"

namespace kiv::gen
{
/** Measures the input around a generator's own frequency, and turns that into the generator's gain. Audio thread only.
 */
struct EnvelopeFollower
{
    struct Task
    {
        EnvelopeFollower* follower;
        const ActualParameters* parameters;

        /** Holds the input, and receives the gains. */
        Block* block;
    };

    /** Runs any number of followers for one block, four at a time. */
    static void process (std::span<const Task>) noexcept;

    /** Forgets the input that it measured: the envelope starts again from silence. */
    void clear() noexcept { state = {}; }

private:
    template <typename Sample>
    struct State
    {
        StateVariableFilter<Sample> firstBand, secondBand;
        Sample firstEnvelope = 0.0f, secondEnvelope = 0.0f;
    };

    static void measure (const Lanes<Task>&, InterleavedBlock&) noexcept;
    void convertToGains (const Block& envelope, const ActualParameters&, Block& gains) noexcept;

    State<float> state;
    Ramp amount;
};
} // namespace kiv::gen
