/*
 * Writes converted pieces one after another into a fixed destination, whose unwritten part shrinks
 * from the front with each call. Pieces must come in order, the final one marked as last, and
 * silenceRest belongs after that.
 */
#include "units/play/RateConverter.h"

#include "units/play/files/AudioFile.h"

#include <samplerate.h>

namespace kiv::play
{
RateConverter::RateConverter (double rateRatio, std::span<float> destination)
    : ratio (rateRatio), remaining (destination), state (nullptr, src_delete)
{
    // The error code can be ignored, because a failed creation leaves the state null and resample
    // reports that.
    if (int ignored = 0; ratio != 1.0)
        state.reset (src_new (SRC_SINC_MEDIUM_QUALITY, 1, &ignored));
}

bool RateConverter::supports (double ratio) { return src_is_valid_ratio (ratio) != 0; }

bool RateConverter::convert (std::span<const float> input, bool isLast)
{
    if (ratio != 1.0)
        return resample (input, isLast);

    // With 100 samples given and room for 30, 30 are copied and the call still succeeds.
    const auto count = std::min (input.size(), remaining.size());
    std::copy_n (input.begin(), count, remaining.begin());
    remaining = remaining.subspan (count);
    return true;
}

void RateConverter::silenceRest() { std::ranges::fill (remaining, 0.0f); }

bool RateConverter::resample (std::span<const float> input, bool isLast)
{
    // The last piece keeps the loop going after its input is used up, to draw out what the filter
    // still holds.
    while (! remaining.empty() && (isLast || ! input.empty()))
    {
        SRC_DATA data {};
        data.data_in = input.data();
        data.input_frames = static_cast<long> (input.size());
        data.data_out = remaining.data();
        data.output_frames = static_cast<long> (remaining.size());
        data.end_of_input = isLast ? 1 : 0;
        data.src_ratio = ratio;

        if (state == nullptr || src_process (state.get(), &data) != 0)
            return false;

        // Without progress the loop would never end. With no input left this is the normal end;
        // with some left it is a failure.
        if (data.input_frames_used == 0 && data.output_frames_gen == 0)
            return input.empty();

        const auto produced = static_cast<size_t> (data.output_frames_gen);
        silenceNonFinite (remaining.first (produced));
        remaining = remaining.subspan (produced);
        input = input.subspan (static_cast<size_t> (data.input_frames_used));
    }

    return true;
}
} // namespace kiv::play
