#include "editor/sidebar/GainMeterModuleEditor.h"

#include "engine/StageEditor.h"

namespace kiv::common
{
namespace
{
constexpr int sliderWidth = 20, maximumWidth = 1000;

int getMetersWidth (int numChannels)
{
    constexpr auto wideMeter = 7, narrowMeter = 5, mostWide = 4, mostInOneRow = 8;

    if (numChannels <= mostWide)
        return wideMeter * numChannels;

    return narrowMeter * (numChannels <= mostInOneRow ? numChannels : (numChannels + 1) / 2);
}
} // namespace

GainMeterModuleEditor::GainMeterModuleEditor (GainMeterProcessor& stage, const ChannelInfos& channelInfos)
    : gain (Slider::Settings::bar (Orientation::vertical, 0.5f), stage.document, stageIds::gain),
      meters (stage.meters, channelInfos, gain.getParameter()->getNormalisableRange(), false, false)
{
    addAndMakeVisible (gain);
    addAndMakeVisible (meters);
}

void GainMeterModuleEditor::resized()
{
    setSize (std::min (sliderWidth + getMetersWidth (meters.getMeters().size()), maximumWidth), getHeight());

    auto area = getLocalBounds();
    gain.setBounds (area.removeFromLeft (sliderWidth));
    meters.setBounds (area);
}

std::unique_ptr<juce::Component> createStageEditor (ModuleProcessor& processor, const ChannelInfos& channelInfos)
{
    return std::make_unique<GainMeterModuleEditor> (static_cast<GainMeterProcessor&> (processor), channelInfos);
}
} // namespace kiv::common
