#pragma once

#include "core/document/Document.h"

namespace kiv
{
/** A picture of the values that the audio thread last used, so that modulation is seen moving. It lets the mouse
    through. Message thread only.
*/
struct ReadingsDisplay : juce::Component, Notifier::GraphicalListener
{
    void notifierChanged() final;
    void resized() final { notifierChanged(); }
    void visibilityChanged() final { notifierChanged(); }

protected:
    ReadingsDisplay (Document&, int refreshRateHz);

    /** They must be modulated parameters. */
    void listenToReaders (std::span<const juce::Identifier> ids);
    void listenToReaders (std::initializer_list<juce::Identifier> ids) { listenToReaders (std::span (ids)); }

    /** For what a parameter changes even while its unit does not run. */
    void listenToValues (std::span<const juce::Identifier> ids);

    /** Takes the readings, and repaints what has changed. Called only while it is visible and has an area. */
    virtual void update() = 0;

    /** The dot that marks where a voice, or one of its echoes, really is. */
    static juce::Rectangle<float> getDotBounds (juce::Point<float> centre);

    Document& document;
};
} // namespace kiv
