#pragma once

#include "core/module/ModuleProcessor.h"

namespace kiv::common
{
/** Runs a unit's processor or leaves it out, with a short fade between the two. It starts bypassed, so that a new
    processor fades in. Audio thread only, once built.
*/
struct BypassCrossfade
{
    explicit BypassCrossfade (const ProcessorSettings& settings);

    void process (ModuleProcessor& processor, bool bypass, IOBlocks buffers, juce::MidiBuffer& midi) noexcept;

private:
    void renderFade (ModuleProcessor& processor, IOBlocks buffers, juce::MidiBuffer& midi) noexcept;

    static constexpr float fadeSeconds = 0.02f;

    int lengthSamples;
    bool lastBypass = true;

    /** 0 is the processed signal only, 1 the bypassed one. */
    float position = 1.0f;
    float increment = 0.0f;
    DynArray<Block> processed;
};
} // namespace kiv::common
