#include "units/viz/ScopeTriggerProcessor.h"

#include "units/viz/Description.h"

namespace kiv::viz
{
namespace
{
constexpr uint32_t maxPhase = std::numeric_limits<uint32_t>::max();

/** Without a period the picture runs freely: this fires in every block. */
constexpr uint32_t freeRunningIncrement = maxPhase / 10;

/** Whole periods in a sample drop out. */
uint32_t toIncrement (float periodsPerSample) noexcept
{
    return static_cast<uint32_t> (toFixedPoint (std::min (periodsPerSample, 0x1p30f)));
}

/** Advances by a block. If a period ended in it, returns the samples since then. */
std::optional<FixedPoint> advancePhase (uint32_t& phase, uint32_t increment) noexcept
{
    const auto previous = phase;
    phase += blockSize * increment;

    if (phase >= previous && increment < maxPhase / blockSize)
        return {};

    return static_cast<FixedPoint> (static_cast<float> ((uint64_t { phase } << 32) / increment));
}
} // namespace

ScopeTriggerProcessor::ScopeTriggerProcessor (Document& document, float rate)
    : sampleRate (rate),
      decimatedRate (rate / SlidingAutocorrelation::decimation),
      source (document.getParameter<ChoiceParameter> (ids::triggerSource)),
      frequency (document.getParameter (ids::triggerFrequency)),
      threshold (document.getParameter (ids::triggerThreshold))
{
}

std::optional<FixedPoint> ScopeTriggerProcessor::process (const Block& block) noexcept
{
    switch (static_cast<TriggerSource> (source.getIndex()))
    {
        case TriggerSource::autocorrelation:
            return followPeriod (block);
        case TriggerSource::frequency:
            return advancePhase (frequencyPhase, toIncrement (frequency.getRealValue() / sampleRate));
        case TriggerSource::risingEdge:
            return findRisingEdge (block);
    }

    return {};
}

std::optional<FixedPoint> ScopeTriggerProcessor::findRisingEdge (const Block& block) noexcept
{
    const auto level = threshold.getRealValue();

    for (size_t i = 0; i < block.size(); ++i)
    {
        const auto after = block[i] - level;
        const auto before = std::exchange (previousDifference, after);

        if (before < 0.0f && after >= 0.0f)
        {
            // The limit only matters for a sum of channels that overflowed, which makes the quotient a NaN.
            const auto crossing = std::min (1.0f, before / (before - after));
            return static_cast<FixedPoint> (blockSize - i) * fixedOne - toFixedPoint (crossing);
        }
    }

    return {};
}

std::optional<FixedPoint> ScopeTriggerProcessor::followPeriod (const Block& block) noexcept
{
    autocorrelation.push (block);

    const auto periodSamples = SlidingAutocorrelation::decimation * period.get();
    return advancePhase (autocorrelationPhase,
                         periodSamples > 0.0f ? toIncrement (1.0f / periodSamples) : freeRunningIncrement);
}
} // namespace kiv::viz
