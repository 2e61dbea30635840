#include "units/gain/Editor.h"

#include "widgets/layout/ResponsiveDesign.h"

namespace kiv::gain
{
namespace
{
constexpr int tallestWithoutStrip = 300;
constexpr int stripHeight = 65;
constexpr int rowHeight = 20;
constexpr int heightWithBroadSlider = 220;
} // namespace

Editor::Editor (Processor& processor, const ChannelInfos& channelInfos)
    : document (processor.document),
      graduations ({ .steps = { 1, 5, 10, 100 }, .minimumSpacing = 20.0f, .tickLength = 0.04f },
                   { .steps = { 1, 6, 1000 },
                     .horizontal = false,
                     .reversed = true,
                     .minimumSpacing = 30.0f,
                     .tickLength = 0.125f }),
      visualization (document, channelInfos),
      parameterListener (document, { { ids::trim, [this] (float decibels) { showTrim (decibels); } },
                                     { ids::distance, [this] (float distance) { showDistance (distance); } } })
{
    for (auto* child : std::initializer_list<Component*> { &graduations, &visualization, &gainSlider, &trimSlider,
                                                           &muffleSlider, &distanceSlider })
        addAndMakeVisible (child);
}

void Editor::showTrim (float decibels)
{
    auto range = document.getParameter (ids::gain).getNormalisableRange();
    range.start += decibels;
    range.end += decibels;
    graduations.yAxis.setNormalisableRange (range);
}

void Editor::showDistance (float distance)
{
    graduations.xAxis.setStartAndEnd (0.0f, distance * longestDirectDelaySeconds);
}

void Editor::resized()
{
    auto area = getLocalBounds();
    auto strip =
        area.removeFromBottom (ResponsiveDesign::getContainerHeight (*this) > tallestWithoutStrip ? stripHeight : 0);
    strip = strip.withTrimmedTop (5).withTrimmedLeft (10).withTrimmedRight (3);

    for (auto* slider : { &trimSlider, &muffleSlider, &distanceSlider })
        slider->setBounds (strip.removeFromTop (rowHeight));

    graduations.setBounds (area);
    visualization.setBounds (area);

    const auto isBroad = area.getHeight() >= heightWithBroadSlider;
    gainSlider.setBounds (
        area.withSizeKeepingCentre (isBroad ? 70 : 40, std::max (0, area.getHeight() - (isBroad ? 40 : 20))));
}
} // namespace kiv::gain
