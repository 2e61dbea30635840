#pragma once

#include "widgets/channels/ChannelPalette.h"
#include "widgets/cursors/CursorPanel.h"
#include "widgets/look/TextBox.h"

namespace kiv
{
/** Names the selection, beside its satellite button and the channels that a single voice feeds. Given an area, it
    narrows itself to what it needs.
*/
struct CursorPanel::Title : juce::Component
{
    /** The button may be null, and stays its owner's. */
    Title (Button* satellite, const juce::String& caption, const juce::Font&);

    /** For the voice of this rank among the sounding ones. */
    void showChannels (const ChannelInfos&, int rank, int numVoices);

    void resized() override;
    void lookAndFeelChanged() override;
    void parentHierarchyChanged() override { lookAndFeelChanged(); }

private:
    TextBox text;
    Button* const button;
    std::optional<ChannelPalette> palette;
};
} // namespace kiv
