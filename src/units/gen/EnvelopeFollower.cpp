/*
 * Turns blocks of input into blocks of gains, in place. process packs the tasks into groups of
 * four lanes, measure filters and smooths each group at once, and convertToGains then shapes each
 * envelope by its own follower's depth. Filter and envelope state is copied into lanes and back,
 * so one follower must not appear twice in a group.
 */
#include "units/gen/EnvelopeFollower.h"

#include "core/dsp/Decibels.h"
#include "core/dsp/Float4Math.h"

namespace kiv::gen
{
namespace
{
constexpr float attackSpeedUp = 5.0f;
// Keeps the logarithm finite when the envelope is 0.
constexpr float quietestLevel = 1.0e-6f;
constexpr float duckingDepthDecibels = 80.0f;

// At 1 the envelope lands on its input in one step; anything larger would overshoot. A time of 100
// samples gives about 0.063.
Float4 getSmoothingCoefficient (Float4 inverseSamples) noexcept { return min (inverseSamples * 6.284f, 1.0f); }

/** The attack is never the slower of the two, so the larger move is the one in the right direction. */
Float4 smooth (Float4& envelope, Float4 input, Float4 attack, Float4 release) noexcept
{
    const auto difference = input - envelope;
    // With an attack of 0.5 and a release of 0.1, a difference of 1 moves by 0.5 and one of -1 by
    // -0.1. Taking the maximum lets each lane choose without a branch.
    return envelope += max (difference * attack, difference * release);
}
} // namespace

void EnvelopeFollower::process (std::span<const Task> tasks) noexcept
{
    for (size_t first = 0; first < tasks.size(); first += Float4::size)
    {
        const Lanes lanes (tasks.subspan (first));
        Uncleared<InterleavedBlock> signal;
        interleave (lanes.each ([] (const Task& task) -> const Block* { return task.block; }), signal.blocks);
        measure (lanes, signal.blocks);

        FourBlocks envelopes;
        deinterleave (signal.blocks, envelopes);

        // The last group may have fewer than four tasks, so only the lanes in use are converted.
        for (size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane].follower->convertToGains (envelopes[lane], *lanes[lane].parameters, *lanes[lane].block);
    }
}

void EnvelopeFollower::measure (const Lanes<Task>& lanes, InterleavedBlock& signal) noexcept
{
    const auto frequency = lanes.gather ([] (const Task& task) { return task.parameters->frequency; });
    const auto q = lanes.gather ([] (const Task& task) { return task.parameters->bandwidth; });
    const auto reactivity = lanes.gather ([] (const Task& task) { return task.parameters->reactivityCoefficient; });

    const StateVariableFilter<Float4>::Coefficients band (frequency, 1.0f / q);
    // The factor falls as the band narrows: 2 at a Q of 1, about 0.03 at 32.
    const auto compensation = (q + 1.0f) / (q * q);
    const auto attack = getSmoothingCoefficient (attackSpeedUp * reactivity);
    const auto release = getSmoothingCoefficient (reactivity);

    const auto getState = [] (const Task& task) -> auto& { return task.follower->state; };
    auto four = lanes.gatherFields<State<Float4>> (getState);

    for (auto& sample : signal)
    {
        const auto filtered = four.secondBand.process (four.firstBand.process (sample, band).bandPass, band).bandPass;
        const auto once = smooth (four.firstEnvelope, abs (compensation * filtered), attack, release);
        sample = smooth (four.secondEnvelope, once, attack, release);
    }

    // Without this the next block would start from the old filter and envelope state.
    lanes.scatterFields (four, getState);
}

void EnvelopeFollower::convertToGains (const Block& envelope, const ActualParameters& parameters, Block& gains) noexcept
{
    amount.aimAt (parameters.followAmount);
    const auto ducking = parameters.ducking;

    amount.readInFours (
        [&] (auto depthsFrom)
        {
            for (size_t i = 0; i < gains.size(); i += Float4::size)
            {
                const auto octaves = vectorLog2 (max (Float4::load (&envelope[i]), quietestLevel));
                // Following raises the envelope to the power of the depth: 0.25 at a depth of 0.5
                // gives 0.5. Ducking divides a threshold by the envelope and stops at a gain of 1:
                // a depth of 0.25 puts the threshold at -20 dB, or 0.1, so an envelope of 0.5
                // gives 0.2.
                const auto depth = depthsFrom (i);
                (ducking ? min (-duckingDepthDecibels * octavesPerDecibel * depth - octaves, 0.0f) : octaves * depth)
                    .store (&gains[i]);
            }
        });

    // A loop of its own: together the two series are too long a chain for the processor to overlap.
    for (size_t i = 0; i < gains.size(); i += Float4::size)
        vectorExp2 (Float4::load (&gains[i])).store (&gains[i]);

    amount.finishBlock();
}
} // namespace kiv::gen
