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

void findSliders (juce::Component& parent, std::vector<juce::Component::SafePointer<Slider>>& sliders)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* slider = dynamic_cast<Slider*> (child))
            sliders.emplace_back (slider);

        findSliders (*child, sliders);
    }
}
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

MainEditor::~MainEditor()
{
    // A value box stays open while another program holds the keyboard; closing the editor then keeps what was typed,
    // as losing the focus does. A value that lands may change other controls, so they are all found first.
    std::vector<SafePointer<Slider>> sliders;
    findSliders (*this, sliders);

    for (auto& slider : sliders)
        if (slider != nullptr)
            slider->keepTypedValue();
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
