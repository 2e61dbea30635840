#pragma once

#include "core/module/ModuleDescription.h"

namespace kiv::common
{
/** The editor of a GainMeterProcessor. Defined beside that editor. */
std::unique_ptr<juce::Component> createStageEditor (ModuleProcessor& processor, const ChannelInfos& channelInfos);
} // namespace kiv::common
