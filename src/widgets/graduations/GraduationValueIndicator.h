#pragma once

#include "widgets/cursors/PositionSource.h"
#include "widgets/graduations/GraduationComponent.h"

namespace kiv
{
/** A small label that travels along an axis and shows the value at the position that a field indicates.
    It steps aside from the controls that the axis knows to cover it, and the axis leaves out the numbers it overlaps.

    Add it, hidden, to a component that also contains the axis. The axis and the field must outlive it.
    Message thread only.
*/
struct GraduationValueIndicator : juce::Component,
                                  PositionSource::Listener,
                                  private GraduationComponent::Listener,
                                  private juce::ComponentListener
{
    /** Takes the position along the axis, 0 to 1. Without one, the indicator shows the axis's own text. */
    using TextFunction = std::function<juce::String (float)>;

    GraduationValueIndicator (GraduationComponent& markedAxis, PositionSource* fieldToFollow, TextFunction toText = {});
    ~GraduationValueIndicator() override;

    /** Leaves the present field for another, or for none. */
    void follow (PositionSource* newField);

    const juce::String& getText() const { return text; }

    void positionIndicated (float x, float y) override;
    void indicationCleared() override;
    void paint (juce::Graphics&) override;
    void visibilityChanged() override;

private:
    void graduationRangeChanged() override;
    void componentMovedOrResized (juce::Component&, bool, bool) override;
    void componentParentHierarchyChanged (juce::Component&) override;

    void update();
    juce::Rectangle<float> placeBox (juce::Rectangle<float> axisArea, const juce::RectangleList<float>& controls) const;
    juce::Rectangle<float> moveClear (juce::Rectangle<float> box, juce::Rectangle<float> axisArea,
                                      const juce::RectangleList<float>& controls) const;

    GraduationComponent& axis;
    PositionSource* field = nullptr;
    TextFunction textFunction;
    float value = 0.0f;
    juce::String text;
};
} // namespace kiv
