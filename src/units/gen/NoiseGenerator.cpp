#include "units/gen/NoiseGenerator.h"

#include "core/Random.h"
#include "core/dsp/Interpolation.h"

namespace kiv::gen
{
namespace
{
constexpr int warmUpSamples = 10;
constexpr float lowestQ = 0.3f;
constexpr float qRange = 32.0f;

float getDamping (const NoiseGenerator::Task& task) noexcept { return 1.0f / (qRange * task.morphTarget + lowestQ); }

float toWhite (uint32_t state) noexcept { return static_cast<float> (static_cast<int32_t> (state)) * 0x1p-31f; }
} // namespace

NoiseGenerator::NoiseGenerator (int seed, float normalisedFrequency) noexcept : state (static_cast<uint32_t> (seed))
{
    const StateVariableFilter<>::Coefficients coefficients (normalisedFrequency, 1.0f);

    for (int i = 0; i < warmUpSamples; ++i)
        band.process (nextWhite(), coefficients);
}

void NoiseGenerator::render (std::span<const Task> tasks) noexcept
{
    for (size_t first = 0; first < tasks.size(); first += Float4::size)
    {
        const Lanes lanes (tasks.subspan (first));
        FourBlocks whites;

        for (size_t lane = 0; lane < lanes.size(); ++lane)
            lanes[lane].noise->renderWhite (whites[lane]);

        const auto last = lanes.size() - 1;
        InterleavedBlock white, lowPass, bandPass;
        interleave (
            { &whites[0], &whites[std::min<size_t> (1, last)], &whites[std::min<size_t> (2, last)], &whites[last] },
            white);
        filter (lanes, white, lowPass, bandPass);

        FourBlocks lowPasses, bandPasses;
        deinterleave (lowPass, lowPasses);
        deinterleave (bandPass, bandPasses);

        for (size_t lane = 0; lane < lanes.size(); ++lane)
        {
            const auto blend = *lanes[lane].morph;
            auto& output = *lanes[lane].output;

            for (size_t i = 0; i < output.size(); i += Float4::size)
                interpolateLinear (Float4::load (&lowPasses[lane][i]), Float4::load (&bandPasses[lane][i]),
                                   blend.fourFrom (i))
                    .store (&output[i]);
        }
    }
}

void NoiseGenerator::filter (const Lanes<Task>& lanes, const InterleavedBlock& white, InterleavedBlock& lowPass,
                             InterleavedBlock& bandPass) noexcept
{
    const StateVariableFilter<Float4>::Coefficients coefficients (
        lanes.gather ([] (const Task& task) { return task.frequency; }), lanes.gather (getDamping));

    const auto getBand = [] (const Task& task) -> auto& { return task.noise->band; };
    auto four = lanes.gatherFields<StateVariableFilter<Float4>> (getBand);

    for (size_t i = 0; i < white.size(); ++i)
    {
        const auto output = four.process (white[i], coefficients);
        lowPass[i] = output.lowPass;
        bandPass[i] = output.bandPass;
    }

    lanes.scatterFields (four, getBand);
}

void NoiseGenerator::renderWhite (Block& white) noexcept
{
    auto local = state;

    for (auto& sample : white)
    {
        local = advanceRandom (local);
        sample = toWhite (local);
    }

    state = local;
}

float NoiseGenerator::nextWhite() noexcept
{
    state = advanceRandom (state);
    return toWhite (state);
}
} // namespace kiv::gen
