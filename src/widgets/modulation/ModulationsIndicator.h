#pragma once

#include "core/modulation/ModulatedParameter.h"
#include "widgets/controls/SliderSettings.h"

namespace kiv
{
/** A dot in the source's colour for each wire into a parameter: a row from the left, or a column from the bottom.
    One dot can be stretched over the reach of its wire. Message thread only.
*/
struct ModulationsIndicator : juce::Component, private ModulatedParameter::Listener
{
    /** Gives the point, in the indicator's coordinates, that stands for a normalised value. */
    using PositionFunction = std::function<juce::Point<float> (float)>;

    /** The parameter may be null. */
    explicit ModulationsIndicator (ModulatedParameter*, Orientation = Orientation::horizontal, PositionFunction = {});
    ~ModulationsIndicator() override;

    /** Null for none. */
    void highlightLink (const ModulatedParameter::Link*);

    void resized() override;

private:
    struct ColoredDot;

    void modulationsChanged() override;
    juce::Range<float> getReach (const ModulatedParameter::Link&) const;
    juce::Rectangle<float> getDotArea (int index) const;
    float getDotSize() const;

    ModulatedParameter* const parameter;
    const bool isColumn;
    const PositionFunction getPointOfValue;
    juce::OwnedArray<ColoredDot> dots;
    int highlighted = -1;
    juce::ComponentAnimator animator;
};
} // namespace kiv
