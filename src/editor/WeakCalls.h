#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** An action that does nothing once its owner is gone: for menus and boxes, which may stay open for longer. */
inline std::function<void()> whileAlive (juce::Component& owner, std::function<void()> action)
{
    return [survivor = juce::Component::SafePointer (&owner), action = std::move (action)]
    {
        if (survivor != nullptr)
            action();
    };
}

/** A click handler that acts once the click is over, so that the action may delete what was clicked. */
inline std::function<void()> deferred (juce::Component& owner, std::function<void()> action)
{
    return [guarded = whileAlive (owner, std::move (action))] { juce::MessageManager::callAsync (guarded); };
}
} // namespace kiv::common
