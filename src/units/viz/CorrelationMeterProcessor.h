#pragma once

#include "core/dsp/Buffers.h"
#include "core/realtime/RTValue.h"

namespace kiv::viz
{
/** Measures how alike every two channels are, and the level of each, about thirty times a second.

    The audio thread processes and any other reads. A reader may catch values of two successive windows.
*/
struct CorrelationMeterProcessor
{
    CorrelationMeterProcessor (int numChannels, float sampleRate);

    void process (std::span<const Block> inputs) noexcept;

    int getNumChannels() const noexcept { return static_cast<int> (channels.size()); }

    /** Whether values were published since the last call. */
    bool takeNewData() noexcept { return newData.exchange (false); }

    /** From -1 for opposite signals to 1 for equal ones, and for a channel with itself. */
    float getCorrelation (int channel, int otherChannel) const noexcept;

    /** The RMS level, linear. */
    float getLevel (int channel) const noexcept { return channels[static_cast<size_t> (channel)].value; }

private:
    struct Cell
    {
        float accumulator = 0.0f;
        RTValue<float> value;
    };

    void publish() noexcept;

    const int windowLength;

    /** The pairs are in the order (0, 1), (0, 2) ... (1, 2) ... */
    DynArray<Cell> pairs, channels;

    std::atomic<bool> newData { false };
    int sampleCount = 0;
};
} // namespace kiv::viz
