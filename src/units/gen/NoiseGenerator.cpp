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
} // namespace

NoiseGenerator::NoiseGenerator (int seed, float normalisedFrequency) noexcept : state (static_cast<uint32_t> (seed))
{
    const StateVariableFilter<>::Coefficients coefficients (normalisedFrequency, 1.0f);

    for (int i = 0; i < warmUpSamples; ++i)
        filter.process (nextWhite(), coefficients);
}

void NoiseGenerator::render (Block& block, float normalisedFrequency, float morphTarget, const Ramp& morph) noexcept
{
    const StateVariableFilter<>::Coefficients coefficients (normalisedFrequency,
                                                            1.0f / (qRange * morphTarget + lowestQ));
    auto local = *this;
    Block lowPass, bandPass;

    for (size_t i = 0; i < block.size(); ++i)
    {
        const auto output = local.filter.process (local.nextWhite(), coefficients);
        lowPass[i] = output.lowPass;
        bandPass[i] = output.bandPass;
    }

    *this = local;
    const auto blend = morph;

    for (size_t i = 0; i < block.size(); i += Float4::size)
        interpolateLinear (Float4::load (&lowPass[i]), Float4::load (&bandPass[i]), blend.fourFrom (i))
            .store (&block[i]);
}

float NoiseGenerator::nextWhite() noexcept
{
    state = advanceRandom (state);
    return static_cast<float> (static_cast<int32_t> (state)) * 0x1p-31f;
}
} // namespace kiv::gen
