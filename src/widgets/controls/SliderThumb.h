#pragma once

#include "widgets/controls/Slider.h"

namespace kiv
{
/** A slider's capsule, with its shadow, hover light and mapping outline. It covers the whole slider, takes only the
    clicks near the capsule, and answers for the slider when a wire or a key lands on it.
*/
struct Slider::Thumb : juce::Component, ModulatableControl, juce::TooltipClient
{
    explicit Thumb (Slider& owner);

    /** What can be grabbed. It is there even when no capsule is drawn. */
    juce::Rectangle<float> getHitBox() const;

    void setHoverPoint (std::optional<juce::Point<float>>);

    bool hitTest (int x, int y) override { return getHitBox().contains (juce::Point (x, y).toFloat()); }
    void paint (juce::Graphics&) override;

    /** The slider listens to the thumb, and would get each step twice if it were passed up as well. */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

    juce::String getTooltip() override { return slider.getTooltip(); }

    MappableParameter* getMappableParameter() override { return slider.getMappableParameter(); }
    juce::Point<int> getModulationAnchor() override { return slider.getModulationAnchor(); }
    bool randomize() override { return slider.randomize(); }
    int getModulationPriority() override { return slider.getModulationPriority(); }
    juce::Array<ModulatedParameter*> getModulatedParameters() override { return slider.getModulatedParameters(); }
    void modulationConnected (ModulationSource& source) override { slider.modulationConnected (source); }

private:
    /** The bounds of a capsule along the track whose round ends are this far apart. */
    juce::Rectangle<float> getCapsule (juce::Point<float> centre, float length, float width) const;
    juce::Rectangle<float> getHoverShape (juce::Point<float> centre) const;
    juce::Point<float> getShadowOffset() const;

    Slider& slider;
    std::optional<juce::Point<float>> hoverPoint;
};
} // namespace kiv
