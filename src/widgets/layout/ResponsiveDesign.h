#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::ResponsiveDesign
{
/** Holds a module's editor. The editor's parts leave out their lesser controls when this gets low. */
struct ContainerComponent : juce::Component
{
};

/** The height of the nearest container around the component, or its own when there is none. */
inline int getContainerHeight (const juce::Component& component)
{
    for (const auto* ancestor = &component; ancestor != nullptr; ancestor = ancestor->getParentComponent())
        if (dynamic_cast<const ContainerComponent*> (ancestor) != nullptr)
            return ancestor->getHeight();

    return component.getHeight();
}
} // namespace kiv::ResponsiveDesign
