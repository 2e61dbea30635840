/*
 * Decides when a display takes new readings. Changes in the parameters it listens to, resizes and
 * visibility changes all end in notifierChanged(), which passes them on to the subclass's
 * update().
 */
#include "widgets/voices/ReadingsDisplay.h"

#include "core/modulation/ModulatedParameter.h"

namespace kiv
{
ReadingsDisplay::ReadingsDisplay (Document& unitDocument, int refreshRateHz)
    : GraphicalListener (this, refreshRateHz), document (unitDocument)
{
    setInterceptsMouseClicks (false, false);
}

// A notification that arrives while the display is hidden or empty is dropped, not queued. Showing
// it or giving it a size leads here again, and so catches up.
void ReadingsDisplay::notifierChanged()
{
    if (isVisible() && ! getBounds().isEmpty())
        update();
}

void ReadingsDisplay::listenToReaders (std::span<const juce::Identifier> ids)
{
    for (const auto& id : ids)
        listenTo (document.getParameter<ModulatedParameter> (id).readersNotifier, true);
}

void ReadingsDisplay::listenToValues (std::span<const juce::Identifier> ids)
{
    for (const auto& id : ids)
        listenTo (document.getParameter (id).notifier, true);
}

juce::Rectangle<float> ReadingsDisplay::getDotBounds (juce::Point<float> centre)
{
    constexpr auto dotSize = 4.0f;
    return juce::Rectangle (dotSize, dotSize).withCentre (centre);
}
} // namespace kiv
