/*
 * Arranges the unit's controls by cutting strips off one rectangle, so the order of the cuts
 * decides who gets the room. The waveshapes take the top if the window is tall enough, the slider
 * strip comes next, and the cursor field gets what is left. Parts without room are given empty
 * bounds instead of being hidden.
 */
#include "units/gen/Editor.h"

#include "core/MakeArray.h"
#include "units/gen/WaveshapeIcons.h"
#include "widgets/voices/SliderStrip.h"

namespace kiv::gen
{
namespace
{
constexpr int tallestWithoutWaveshapes = 350, leastWaveshapesHeight = 140;
constexpr int columnWidth = 20, iconMargin = 2;
constexpr int leastFollowerWidth = 120;
constexpr int margin = 10, rightMargin = 4;
} // namespace

Editor::WaveshapeControls::WaveshapeControls (Document& document, size_t shape)
    : gainSlider (Slider::Settings::vertical(), document, ids::shapeGain[shape]),
      morphSlider (Slider::Settings::vertical(), document, ids::shapeMorph[shape]),
      icon ({}, Button::Settings::icon(), makeWaveshapeIcon (shape))
{
}

void Editor::WaveshapeControls::setBounds (juce::Rectangle<int> column)
{
    // A column 130 high gives 52 to the timbre, 20 to the icon and the remaining 58 to the gain.
    morphSlider.setBounds (column.removeFromTop (4 * column.getHeight() / 10));
    icon.setBounds (column.removeFromBottom (columnWidth).reduced (iconMargin));
    gainSlider.setBounds (column);
}

Editor::Editor (Processor& processor, const ChannelInfos& channels)
    : document (processor.document),
      cursorArea (processor, channels),
      waveshapeControls (
          makeArray<numWaveshapes> ([this] (size_t shape) { return WaveshapeControls (document, shape); }))
{
    // The two labels name the halves of one bipolar parameter: negative values duck, positive ones
    // follow.
    followSlider.label.setText ("Duck", juce::dontSendNotification);
    followSlider.child.label.setText ("Follow", juce::dontSendNotification);

    // Added before the follower's sliders, which lie on top of it: JUCE paints later children over
    // earlier ones.
    addAndMakeVisible (waveshapeVisualiser);

    for (auto& controls : waveshapeControls)
        for (auto* child :
             std::initializer_list<Component*> { &controls.gainSlider, &controls.morphSlider, &controls.icon })
            addAndMakeVisible (child);

    for (auto* child : std::initializer_list<Component*> { &cursorArea, &mixSlider, &gainSlider, &spreadSlider,
                                                           &followSlider, &bandwidthSlider, &reactivitySlider })
        addAndMakeVisible (child);
}

void Editor::resized()
{
    auto area = getLocalBounds();

    // At a height of 400, three tenths would be 120, so the minimum of 140 applies; at 500 it is
    // 150. At 350 or less the empty rectangle passes through every cut below and stays empty.
    layOutWaveshapes (getHeight() > tallestWithoutWaveshapes
                          ? area.removeFromTop (std::max (leastWaveshapesHeight, 3 * getHeight() / 10))
                          : juce::Rectangle<int>());
    SliderStrip::layOutRows (SliderStrip::removeFrom (area, *this, { .rightMargin = rightMargin }),
                             { &mixSlider, &spreadSlider, &gainSlider });
    cursorArea.setBounds (area);
}

void Editor::layOutWaveshapes (juce::Rectangle<int> area)
{
    area.removeFromBottom (margin);
    area.removeFromRight (rightMargin);
    auto columns = area.removeFromRight (static_cast<int> (numWaveshapes) * columnWidth);

    for (auto& controls : waveshapeControls)
        controls.setBounds (columns.removeFromLeft (columnWidth));

    waveshapeVisualiser.setBounds (area);

    // The visualiser keeps the whole area, and the follower's sliders overlay its left part: of
    // 300 pixels, 80 are left free on the right.
    area.removeFromRight (8 * area.getWidth() / 30);
    layOutFollower (area.getWidth() >= leastFollowerWidth ? area.withTrimmedLeft (margin) : juce::Rectangle<int>());
}

void Editor::layOutFollower (juce::Rectangle<int> area)
{
    auto lowerRow = area.removeFromBottom (SliderStrip::rowHeight);
    followSlider.setBounds (area.removeFromBottom (SliderStrip::rowHeight));
    // Halving rounds down, so an odd pixel goes to the bandwidth slider.
    reactivitySlider.setBounds (lowerRow.removeFromLeft (lowerRow.getWidth() / 2));
    bandwidthSlider.setBounds (lowerRow);
}
} // namespace kiv::gen
