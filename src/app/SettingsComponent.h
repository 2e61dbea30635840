#pragma once

#include "app/MuteNotification.h"
#include "app/ProcessorHolder.h"
#include "widgets/layout/Viewport.h"

namespace app
{
/** The choice of audio and MIDI devices, and the input's mute switch. Changes act at once. Message thread. */
struct SettingsComponent final : juce::Component
{
    /** Shows a new panel in a call-out box that points at the anchor. */
    static void launch (ProcessorHolder& holder, juce::Component& anchor);

    explicit SettingsComponent (ProcessorHolder& processorHolder);
    ~SettingsComponent() override;

    void resized() override;

private:
    int getHeaderHeight() const;

    ProcessorHolder& holder;
    juce::AudioDeviceSelectorComponent deviceSelector;
    juce::Label feedbackLabel { "Feedback Loop:", "Feedback Loop:" };
    MuteButton muteButton;
    Viewport viewport;
};
} // namespace app
