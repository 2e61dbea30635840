#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// How large the editor of either shell may be.
namespace kiv::common::editorSize
{
inline constexpr int minimumWidth = 500;
inline constexpr int minimumHeight = 300;
inline constexpr int maximum = 5000;

/** Also brings the present size within the limits. */
inline void applyLimits (juce::AudioProcessorEditor& editor)
{
    editor.setResizeLimits (minimumWidth, minimumHeight, maximum, maximum);
}

/** The main display without its task bars. */
inline juce::Rectangle<int> getWorkArea()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? display->userArea : juce::Rectangle (maximum, maximum);
}
} // namespace kiv::common::editorSize
