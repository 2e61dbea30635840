/*
 * Lays out the unit's view and links the field of taps to the waveform above it. The editor
 * listens to the cursor area from construction to destruction and passes the shown cursors on, so
 * the waveform can mark their positions. resized first takes the slider strip, then a gap, then
 * the waveform's share, and leaves the rest to the cursor area.
 */
#include "units/time/Editor.h"

#include "widgets/voices/SliderStrip.h"

namespace kiv::time
{
namespace
{
constexpr int gap = 10, sliderGap = 5;
// Four rows, because the feedback row sits above two columns of three rows, with a gap in between.
constexpr int stripHeight = 4 * SliderStrip::rowHeight + gap;
constexpr int waveformsInHeight = 6;
constexpr int feedbackPercent = 71;
} // namespace

Editor::Editor (Processor& processor, const ChannelInfos& channelInfos)
    : document (processor.document), cursorArea (processor, channelInfos), waveformArea (processor, channelInfos)
{
    for (auto* child : std::initializer_list<Component*> { &waveformArea, &cursorArea, &mixSlider, &spreadSlider,
                                                           &globalGainSlider, &feedbackSlider, &rotateSlider,
                                                           &crossfadeSlider, &speedSlider, &resonanceSlider })
        addAndMakeVisible (child);

    // What a change of delay does at the slider's two ends.
    crossfadeSlider.label.setText ("Repitch", juce::dontSendNotification);
    crossfadeSlider.child.label.setText ("Fade", juce::dontSendNotification);

    cursorArea.listeners.add (this);
    // The listener hears only later changes, so the field shown at the start is passed on by hand.
    activeCursorsChanged (cursorArea.getShownField());
}

Editor::~Editor() { cursorArea.listeners.remove (this); }

void Editor::resized()
{
    auto area = getLocalBounds();
    layOutSliders (SliderStrip::removeFrom (area, *this, { .height = stripHeight, .gapAbove = 0 }));

    area.removeFromBottom (gap);
    waveformArea.setBounds (area.removeFromTop (area.getHeight() / waveformsInHeight));
    cursorArea.setBounds (area);
}

void Editor::layOutSliders (juce::Rectangle<int> strip)
{
    auto row = strip.removeFromTop (SliderStrip::rowHeight);
    // At a width of 400, feedback gets 284 pixels and rotate the 111 left after the gap.
    feedbackSlider.setBounds (row.removeFromLeft (row.getWidth() * feedbackPercent / 100));
    row.removeFromLeft (sliderGap);
    rotateSlider.setBounds (row);

    strip.removeFromTop (gap);
    auto left = strip.removeFromLeft (strip.getWidth() / 2);
    left.removeFromRight (gap);
    SliderStrip::layOutRows (left, { &mixSlider, &spreadSlider, &globalGainSlider });

    // The label on the right ends where the tracks above it do.
    auto lastRow = SliderStrip::layOutRows (strip, { &resonanceSlider, &speedSlider });
    lastRow.removeFromRight (speedSlider.child.getTrackInset());
    crossfadeSlider.setBounds (lastRow);
}
} // namespace kiv::time
