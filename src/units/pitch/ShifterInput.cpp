/*
 * Mixes the weighted input with the shifter's own output from the block before. In a recorded
 * block, mix comes first and uses what feedBack stored last; feedBack then replaces it. While the
 * shifter is frozen only feedBack is called, so the stored block stays the latest one.
 */
#include "units/pitch/ShifterInput.h"

#include "core/dsp/Channels.h"
#include "core/dsp/Interpolation.h"

#include <algorithm>

namespace kiv::pitch
{
ShifterInput::ShifterInput (int numChannels, float rampLengthSamples)
    : rampSamples (rampLengthSamples),
      channels (static_cast<size_t> (numChannels)),
      targetWeights (channels.size()),
      feedback (channels.size()),
      mixed (channels.size())
{
}

void ShifterInput::setSpread (float spread, int rank, int numRunning) noexcept
{
    computeChannelWeights (targetWeights, rank, numRunning, spread);
}

void ShifterInput::setFeedback (float amount, float rotate) noexcept
{
    feedbackTarget = amount;
    rotation = smootherstep (rotate);
}

std::span<const Block> ShifterInput::mix (std::span<const Block> inputs) noexcept
{
    for (size_t index = 0; index < channels.size(); ++index)
    {
        auto& channel = channels[index];
        const auto& returned = feedback[index];
        // The feedback overwrites the old contents and the input is added afterwards. Feedback
        // samples of 0.4 and then 0.8 give -0.6.
        auto& result = mixed[index];

        // Averaging neighbours dulls each repeat a little.
        result[0] = -0.5f * (returned[0] + channel.lastFeedbackSample);

        for (size_t i = 1; i < blockSize; ++i)
            result[i] = -0.5f * (returned[i] + returned[i - 1]);

        // The next block's first average needs this sample, and feedBack will have overwritten it
        // by then.
        channel.lastFeedbackSample = returned.back();
        channel.weight.aimAt (targetWeights[index], rampSamples);
        channel.weight.addMultiplied (inputs[index], result);
    }

    return mixed;
}

void ShifterInput::feedBack (std::span<const Block> outputs) noexcept
{
    std::ranges::copy (outputs, feedback.begin());
    feedbackRamp.aimAt (feedbackTarget, rampSamples);

    // Works on the copy, since the caller still sends the outputs on at full level.
    for (auto& block : feedback)
        Ramp { feedbackRamp }.multiply (block);

    feedbackRamp.finishBlock();

    if (rotation > 0.0f)
        rotateChannels (feedback, rotation);
}

// The carried sample has to go too, or half of it would leak into the next recording.
void ShifterInput::dropFeedback() noexcept
{
    clearChannels (feedback);

    for (auto& channel : channels)
        channel.lastFeedbackSample = 0.0f;
}
} // namespace kiv::pitch
