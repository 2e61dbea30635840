#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace kiv
{
/** The outermost editor above a component, or null. It holds what must reach beyond a control's own bounds. */
inline juce::AudioProcessorEditor* findOverlayParent (const juce::Component& component)
{
    juce::AudioProcessorEditor* outermost = nullptr;

    for (auto* ancestor = component.getParentComponent(); ancestor != nullptr;
         ancestor = ancestor->getParentComponent())
        if (auto* editor = dynamic_cast<juce::AudioProcessorEditor*> (ancestor))
            outermost = editor;

    return outermost;
}
} // namespace kiv
