#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A sagging cable from the centre of a component to a point, drawn over the whole of a container, in whose
    coordinates all points are. It repaints only where it was and where it is. Message thread only.
*/
struct Wire : juce::Component
{
    static constexpr int noLabel = -1;

    /** Shows itself on top of the container, with no length yet. */
    Wire (juce::Colour, float opacity, juce::Component& sourceComponent, juce::Component& containerComponent);

    juce::Point<float> getEndPoint() const noexcept { return endPoint; }
    void setEndPoint (juce::Point<float>);

    /** How many instances of the source run through the wire. */
    int getLabelCount() const noexcept { return labelCount; }
    void setLabelCount (int count);

    /** Further ends, which leave the wire three quarters along. */
    virtual juce::Array<juce::Point<float>> getBranchPoints() const { return {}; }

    void paint (juce::Graphics&) override;
    void resized() override { reshape(); }

protected:
    void reshape();

    const SafePointer<juce::Component> source, container;

private:
    juce::Point<float> getStartPoint() const;

    const juce::Colour colour;
    const float sag;
    int labelCount = noLabel;
    juce::Point<float> endPoint;
    juce::Path outline;
    juce::Rectangle<float> labelArea;
};
} // namespace kiv
