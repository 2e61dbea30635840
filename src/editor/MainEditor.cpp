#include "editor/MainEditor.h"

namespace kiv::common
{
namespace
{
constexpr int initialWidth = 1200, initialHeight = 800;

constexpr StretchableSeparator::Settings dividerSettings { .orientation = StretchableSeparator::Orientation::stacked,
                                                           .thickness = 16,
                                                           .minimum = -250,
                                                           .maximum = -100,
                                                           .defaultPosition = 0.75f };
} // namespace

MainEditor::MainEditor (MainProcessor& processor, juce::Value dividerValue)
    : unitsArea (processor.unitGraph),
      modulationPane (processor.modulationGraph, processor.wireViewManager),
      divider (dividerSettings, unitsArea, modulationPane),
      sidebar (processor)
{
    if (dividerValue.toString().isEmpty())
        dividerValue = divider.value.getValue();

    divider.value.referTo (dividerValue);

    addAndMakeVisible (sidebar);
    addAndMakeVisible (divider);
    setSize (initialWidth, initialHeight);
}

void MainEditor::resized()
{
    constexpr auto gapBelowSidebar = 8;

    sidebar.setBounds (std::max (0, getWidth() - sidebar.getWidth()), 0, sidebar.getWidth(),
                       std::max (0, getHeight() - gapBelowSidebar));
    divider.setBounds (getLocalBounds().withRight (sidebar.getX()));
}

void MainEditor::childBoundsChanged (juce::Component* child)
{
    // The sidebar's width follows the number of channels.
    if (child == &sidebar)
        resized();
}
} // namespace kiv::common
