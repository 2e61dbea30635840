#pragma once

#include "widgets/controls/ModulatableControl.h"
#include "widgets/modulation/Wire.h"

namespace kiv::common
{
/** The wire from a mapping handle, which snaps to the controls of parameters. Message thread only. */
struct MappingWire final : Wire
{
    using Wire::Wire;

    /** The point is in the handle's coordinates. */
    void moveEndTo (juce::Point<float> point);

    void attachEndTo (juce::Component& control);

    /** The parameter whose control the end has snapped to, or null. */
    MappableParameter* getParameterAtEnd() const;

private:
    SafePointer<juce::Component> endControl;
};

/** Null unless the component is the control of a parameter. */
MappableParameter* getParameterOfControl (juce::Component* component);
} // namespace kiv::common
