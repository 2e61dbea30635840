#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** The band between a gliding thumb and the pointer that pulls it. Points are in the control's coordinates. */
struct Elastic : juce::Component
{
    /** Shows itself on top of the overlay parent, with both ends at the start. */
    Elastic (float baseWidth, juce::Component& control, juce::Component& overlayParent, juce::Point<float> start);

    void setAnchor (juce::Point<float>);
    void setFreeEnd (juce::Point<float>);

    void paint (juce::Graphics&) override;

private:
    void moveEnd (juce::Point<float>& end, juce::Point<float> pointInControl);

    const float width;
    juce::Component& source;
    juce::Point<float> anchor, freeEnd;
};
} // namespace kiv
