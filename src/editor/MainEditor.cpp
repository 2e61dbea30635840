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
      divider (dividerSettings, unitsArea, modulationPane)
{
    if (dividerValue.toString().isEmpty())
        dividerValue = divider.value.getValue();

    divider.value.referTo (dividerValue);

    addAndMakeVisible (divider);
    setSize (initialWidth, initialHeight);
}

void MainEditor::resized() { divider.setBounds (getLocalBounds()); }
} // namespace kiv::common
