/*
 * Stacks the sliders of several parameters on top of each other and joins them in a group that
 * carries edits from one to the others. The group is declared after the sliders, so it is
 * destroyed before them, as its members require.
 */
#include "widgets/cursors/MultiSlider.h"

namespace kiv
{
MultiSlider::MultiSlider (const juce::Array<FloatParameter*>& parameters)
    : slider (Slider::Settings::horizontal(), *parameters.getLast()), indicator (parameters)
{
    setName (slider.getName());
    addAndMakeVisible (slider);
    group.add (slider);

    if (parameters.size() == 1)
        return;

    // The shared indicator takes the place of the sliders' own ones, which would lie on top of
    // each other.
    slider.removeModulationsIndicator();
    slider.addAndMakeVisible (indicator, 0);

    for (auto index = 0; index < parameters.size() - 1; ++index)
        addGhost (*parameters[index]);
}

void MultiSlider::addGhost (FloatParameter& parameter)
{
    auto& ghost = *ghosts.add (std::make_unique<Slider> (Slider::Settings { .drawTrack = false }, parameter));
    ghost.removeModulationsIndicator();
    ghost.setInterceptsMouseClicks (false, false);
    ghost.setWantsKeyboardFocus (false);
    ghost.setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);

    // Index 0 puts the ghost behind the slider's other children, yet over what the slider itself
    // paints.
    slider.addAndMakeVisible (ghost, 0);
    group.add (ghost);
}

void MultiSlider::lookAndFeelChanged()
{
    for (auto* ghost : ghosts)
        ghost->setColour (juce::Slider::thumbColourId, findColour (juce::Slider::thumbColourId).darker (0.8f));
}

void MultiSlider::resized()
{
    slider.setBounds (getLocalBounds());

    for (auto* ghost : ghosts)
        ghost->setBounds (getLocalBounds());

    if (! ghosts.isEmpty())
        indicator.setBounds (ghosts.getLast()->getGeometry().indicator);
}
} // namespace kiv
