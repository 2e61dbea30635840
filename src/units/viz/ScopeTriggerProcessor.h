#pragma once

#include "core/document/Document.h"
#include "core/dsp/FixedPoint.h"
#include "core/parameters/Traits.h"
#include "units/viz/SlidingAutocorrelation.h"

namespace kiv::viz
{
/** Decides in which blocks the oscilloscope gets a new picture, and at which instant it is anchored. */
struct ScopeTriggerProcessor
{
    ScopeTriggerProcessor (Document&, float sampleRate);

    /** If it fires: how many samples before the block's last one. Audio thread. */
    std::optional<FixedPoint> process (const Block&) noexcept;

    const float sampleRate;
    const float decimatedRate;

    /** It moves only while it is the trigger's source. The display reads it, and answers with the period. */
    SlidingAutocorrelation autocorrelation;

    /** In decimated samples; 0 or less when there is none. */
    RTValue<float> period { 0.0f };

private:
    std::optional<FixedPoint> findRisingEdge (const Block&) noexcept;
    std::optional<FixedPoint> followPeriod (const Block&) noexcept;

    const ChoiceParameter& source;
    const FloatParameter& frequency;
    const FloatParameter& threshold;

    float previousDifference = 0.0f;

    /** The whole range of a phase is one period. */
    uint32_t frequencyPhase = 0, autocorrelationPhase = 0;
};
} // namespace kiv::viz
