#pragma once

#include "core/dsp/Buffers.h"
#include "core/modulation/Reader.h"

namespace kiv
{
/** Crossfades a unit's wet path with its input, by the unit's mix parameter. Audio thread, once it is built. */
struct DryWetMixer
{
    struct Gains
    {
        float dry, wet;
    };

    DryWetMixer (const ProcessorSettings& settings, Document& document, const juce::Identifier& mixId);

    /** Calls renderWet (IOBlocks), which overwrites the outputs, then blends the input back in. */
    template <typename Render>
    void process (IOBlocks buffers, Render&& renderWet) noexcept
    {
        keepDry (buffers.inputs);
        renderWet (buffers);
        blend (buffers.outputs);
    }

    /** The mix law. */
    static constexpr Gains getGains (float mix) noexcept
    {
        const auto eased = (3.0f - 2.0f * mix) * mix * mix;
        return { 1.0f - eased * eased, (2.0f - eased) * eased };
    }

private:
    void keepDry (IOBlocks::View inputs) noexcept;
    void blend (IOBlocks::View outputs) noexcept;

    ModulatedParameter::Reader mixReader;
    const float controlRate;
    DynArray<Block> dry;
    std::optional<float> previousMix;
};
} // namespace kiv
