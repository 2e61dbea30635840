/*
 * Lines up a caption, a borrowed satellite button and a palette of channels from left to right.
 * The constructor adds the first two, showChannels may add the palette, and resized then narrows
 * the title to the width they take.
 */
#include "widgets/cursors/CursorPanelTitle.h"

namespace kiv
{
namespace
{
/** Some of a unit's channels, under their own names and colours. */
struct ChannelSubset final : ChannelInfos
{
    ChannelSubset (const ChannelInfos& allChannels, const juce::Array<int>& chosen)
        : ChannelInfos (chosen.size()), all (allChannels), indices (chosen)
    {
    }

    juce::Colour getChannelColour (int channel) const override { return all.getChannelColour (indices[channel]); }
    juce::String getChannelName (int channel) const override { return all.getChannelName (indices[channel]); }

    // Held by reference, so the full set has to outlive the subset.
    const ChannelInfos& all;
    const juce::Array<int> indices;
};
} // namespace

CursorPanel::Title::Title (Button* satellite, const juce::String& caption, const juce::Font& font)
    : text (caption, font), button (satellite)
{
    setInterceptsMouseClicks (false, true);
    addAndMakeVisible (text);

    if (button != nullptr)
        addAndMakeVisible (*button);
}

void CursorPanel::Title::showChannels (const ChannelInfos& channels, int rank, int numVoices)
{
    juce::Array<int> fed;

    // Works whichever number is larger. Of two voices on six channels, rank 0 feeds 0, 2 and 4; of
    // eight voices on two channels, rank 5 feeds channel 1. numVoices must be above zero.
    for (auto channel = 0; channel < channels.getNumChannels(); ++channel)
        if (rank % channels.getNumChannels() == channel % numVoices)
            fed.add (channel);

    addAndMakeVisible (palette.emplace (ChannelSubset (channels, fed)));
}

void CursorPanel::Title::lookAndFeelChanged()
{
    text.setColour (juce::Label::textColourId, findColour (juce::DrawableButton::textColourId));
}

void CursorPanel::Title::resized()
{
    constexpr auto gap = 10;
    auto area = getLocalBounds();

    // The text and the palette choose their own widths.
    text.setBounds (area.withWidth (0));
    area.removeFromLeft (text.getWidth());

    if (button != nullptr)
    {
        area.removeFromLeft (gap);
        button->setBounds (area.removeFromLeft (getHeight()));
    }

    if (palette)
    {
        area.removeFromLeft (gap);
        palette->setBounds (area);
        area.removeFromLeft (palette->getWidth());
    }

    // The left edge of what remains is the width used. This calls resized once more if the width
    // changed, and that pass arrives at the same width and ends there.
    setSize (area.getX(), getHeight());
}
} // namespace kiv
