#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
/** A switch that shows and sets the input's mute. */
struct MuteButton final : juce::ToggleButton
{
    explicit MuteButton (const juce::Value& inputMuted);
};

/** Explains at start-up why the input is not heard, and offers the switch. Message thread. */
struct MuteNotification final : juce::Component
{
    explicit MuteNotification (const juce::Value& inputMuted);

    void resized() override;

private:
    juce::Label label;
    MuteButton muteButton;
};
} // namespace app
