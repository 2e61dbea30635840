/*
 * Lays out one dot per channel in a grid and shrinks the component to that grid. The area given by
 * the parent is only an upper limit: resized() picks the grid from it, then sets the component's
 * own size.
 */
#include "widgets/channels/ChannelPalette.h"

namespace kiv
{
ChannelPalette::Dot::Dot (const juce::String& channelName, juce::Colour channelColour)
    : juce::Component (channelName), colour (channelColour)
{
    setTooltip (channelName);
}

void ChannelPalette::Dot::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillEllipse (getLocalBounds().toFloat());
}

ChannelPalette::ChannelPalette (const ChannelInfos& infos, int cellSize) : dotSize (cellSize)
{
    for (auto channel = 0; channel < infos.getNumChannels(); ++channel)
        addAndMakeVisible (
            dots.add (std::make_unique<Dot> (infos.getChannelName (channel), infos.getChannelColour (channel))));
}

void ChannelPalette::resized()
{
    // The setSize() below calls resized() again, which would choose a second grid from the
    // shrunken size.
    if (isLayingOut)
        return;

    const juce::ScopedValueSetter layingOut (isLayingOut, true);
    const auto grid = chooseGrid();
    setSize (grid.x * dotSize, grid.y * dotSize);

    for (auto i = 0; i < dots.size(); ++i)
    {
        const auto cell =
            grid.x > 0 ? juce::Rectangle (i % grid.x, i / grid.x, 1, 1) * dotSize : juce::Rectangle<int>();
        dots[i]->setBounds (cell.reduced (2));
    }
}

juce::Point<int> ChannelPalette::chooseGrid() const
{
    const auto shortSide = std::min (getWidth(), getHeight());
    const auto longSide = std::max (getWidth(), getHeight());

    // The division rounds up. Six dots of 15 in an area of 50 by 30 need 90 on one line, but 45 on
    // each of two, so the grid is 3 by 2.
    for (auto lines = 1; lines * dotSize <= shortSide; ++lines)
        if (const auto perLine = (dots.size() + lines - 1) / lines; perLine * dotSize <= longSide)
            return getWidth() < getHeight() ? juce::Point (lines, perLine) : juce::Point (perLine, lines);

    return {};
}
} // namespace kiv
