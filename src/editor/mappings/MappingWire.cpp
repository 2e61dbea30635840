/*
 * Lets the wire's end follow a point or snap to a control, and remembers that control for
 * getParameterAtEnd().
 */
#include "editor/mappings/MappingWire.h"

namespace kiv::common
{
void MappingWire::moveEndTo (juce::Point<float> point)
{
    // Forgotten first, so that leaving a control, or losing the container, leaves no target
    // behind.
    endControl = nullptr;

    if (container == nullptr)
        return;

    const auto end = container->getLocalPoint (source, point);
    auto* below = container->getComponentAt (end);

    // A mere click on the handle must not choose whatever its window happens to hide.
    if (getParameterOfControl (below) != nullptr && ! source->getLocalBounds().toFloat().contains (point))
        attachEndTo (*below);
    else
        setEndPoint (end);
}

void MappingWire::attachEndTo (juce::Component& control)
{
    endControl = &control;
    // This cast throws for any other component, so callers first make sure that
    // getParameterOfControl() is not null.
    const auto anchor = dynamic_cast<MappableControl&> (control).getModulationAnchor();
    setEndPoint (container->getLocalPoint (&control, anchor).toFloat());
}

MappableParameter* MappingWire::getParameterAtEnd() const { return getParameterOfControl (endControl); }

MappableParameter* getParameterOfControl (juce::Component* component)
{
    // A null component passes through the cast as null.
    auto* control = dynamic_cast<MappableControl*> (component);
    return control != nullptr ? control->getMappableParameter() : nullptr;
}
} // namespace kiv::common
