#pragma once

#include "core/document/Document.h"
#include "core/dsp/LevelMeters.h"
#include "core/dsp/Ramp.h"
#include "core/module/ModuleProcessor.h"
#include "engine/Limiter.h"

namespace kiv::common
{
namespace stageIds
{
inline const juce::Identifier input { "input" };
inline const juce::Identifier output { "output" };

inline const juce::Identifier gain { "gain" };

/** The output stage only. */
inline const juce::Identifier limiter { "limiter" };
} // namespace stageIds

/** The sound of a gain stage: the gain, the limiter if the document has one, then the meters. What is not finite
    leaves it as 0.
*/
struct GainMeterProcessor final : ModuleProcessor
{
    GainMeterProcessor (ProcessorSettings settings, Document& stageDocument);

    void process (IOBlocks buffers, juce::MidiBuffer& midi) override;

    Document& document;
    LevelMeters meters;

private:
    float readGain() const noexcept;

    const FloatParameter& gainParameter;
    const FloatParameter* const limiterParameter;
    std::optional<float> previousGain;
    Limiter limiter;
};
} // namespace kiv::common
