#pragma once

#include "core/dsp/Ramp.h"

namespace kiv::pitch
{
/** Makes the signal that a shifter records: its share of the unit's input, less its own feedback. Audio thread, once it
 * is built. */
struct ShifterInput
{
    ShifterInput (int numChannels, float rampLengthSamples);

    /** The rank is the shifter's place among the running ones. */
    void setSpread (float spread, int rank, int numRunning) noexcept;
    void setFeedback (float amount, float rotate) noexcept;

    /** Valid until the next call. */
    std::span<const Block> mix (std::span<const Block> inputs) noexcept;

    /** Takes the shifter's output, to be recorded with the next block. */
    void feedBack (std::span<const Block> outputs) noexcept;

    void dropFeedback() noexcept;

private:
    struct Channel
    {
        Ramp weight;
        float lastFeedbackSample = 0.0f;
    };

    const float rampSamples;
    DynArray<Channel> channels;
    DynArray<float> targetWeights;
    DynArray<Block> feedback, mixed;
    Ramp feedbackRamp;
    float feedbackTarget = 0.0f, rotation = 0.0f;
};
} // namespace kiv::pitch
