#pragma once

#include "engine/GainMeterProcessor.h"
#include "widgets/controls/Slider.h"
#include "widgets/displays/VUMetersComponent.h"

namespace kiv::common
{
/** A gain stage's slider beside its meters. Given a height, it takes the width that its channels need.
    Message thread only.
*/
struct GainMeterModuleEditor final : juce::Component
{
    GainMeterModuleEditor (GainMeterProcessor&, const ChannelInfos&);

    void resized() override;

private:
    Slider gain;
    VUMetersComponent meters;
};
} // namespace kiv::common
