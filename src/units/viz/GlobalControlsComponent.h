#pragma once

#include "units/viz/Processor.h"
#include "widgets/AppKeyListener.h"
#include "widgets/channels/MultipleChannelSelectorComponent.h"

namespace kiv::viz
{
/** The pause button, which the space bar presses too, above the choice of inputs. Message thread only. */
struct GlobalControlsComponent final : juce::Component, AppKeyListener
{
    GlobalControlsComponent (Processor&, const ChannelInfos&);

    /** The height that suits this width. */
    int getPreferredHeight (int width) const;

    void resized() override;
    bool appKeyPressed (const juce::KeyPress&) override;

private:
    int getCellSize (int width) const;

    MultipleChannelSelectorComponent channelSelector;
    Button pauseButton;
};
} // namespace kiv::viz
