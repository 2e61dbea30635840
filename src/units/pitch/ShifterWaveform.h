#pragma once

#include "units/pitch/PitchShifter.h"
#include "widgets/displays/ScopeWaveformComponent.h"

namespace kiv::pitch
{
/** What a shifter has recorded, along the field's delay axis and as tall as the shifter is loud. Message thread only.
 */
struct ShifterWaveform final : ScopeWaveformComponent
{
    ShifterWaveform (PitchShifter&, const ChannelInfos&);

    void notifierChanged() override;

private:
    const PitchShifter& shifter;
};
} // namespace kiv::pitch
