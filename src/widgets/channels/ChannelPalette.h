#pragma once

#include "core/ChannelInfos.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A legend of one coloured dot for each channel. Given an area, it shrinks to the fewest lines of dots that fit,
    or to nothing. Message thread only.
*/
struct ChannelPalette : juce::Component
{
    struct Dot : juce::Component, juce::SettableTooltipClient
    {
        Dot (const juce::String& channelName, juce::Colour channelColour);

        void paint (juce::Graphics&) override;

        juce::Colour colour;
    };

    explicit ChannelPalette (const ChannelInfos& infos, int cellSize = 15);

    void resized() override;

private:
    /** The numbers of columns and rows. */
    juce::Point<int> chooseGrid() const;

    int dotSize;
    juce::OwnedArray<Dot> dots;
    bool isLayingOut = false;
};
} // namespace kiv
