/*
 * Stacks the scales, the moving picture and the Gain slider in one area, with the other sliders in
 * a strip. Changes of Trim and Distance arrive through the listener and renumber the axes. The
 * listener is the last member, so it is destroyed before the graduations that its callbacks use.
 */
#include "units/gain/Editor.h"

#include "widgets/voices/Axes.h"
#include "widgets/voices/SliderStrip.h"

namespace kiv::gain
{
namespace
{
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

    // At the back, under a display that moves with the signal.
    graduations.setOpaque (true);
}

void Editor::showTrim (float decibels)
{
    // Starts from the parameter's own range each time, so successive Trim values do not add up.
    graduations.yAxis.setNormalisableRange (
        axes::shifted (document.getParameter (ids::gain).getNormalisableRange(), decibels));
}

void Editor::showDistance (float distance)
{
    // The axis is in seconds: a Distance of 0.5 ends it at 0.025.
    graduations.xAxis.setStartAndEnd (0.0f, distance * longestDirectDelaySeconds);
}

void Editor::resized()
{
    auto area = getLocalBounds();
    SliderStrip::layOutRows (SliderStrip::removeFrom (area, *this), { &trimSlider, &muffleSlider, &distanceSlider });

    graduations.setBounds (area);
    visualization.setBounds (area);

    // Judged by what the strip leaves: at a height of 220 the slider is 70 wide and 180 high, at
    // 219 it is 40 by 199.
    const auto isBroad = area.getHeight() >= heightWithBroadSlider;
    gainSlider.setBounds (
        area.withSizeKeepingCentre (isBroad ? 70 : 40, std::max (0, area.getHeight() - (isBroad ? 40 : 20))));
}
} // namespace kiv::gain
