#pragma once

#include "engine/MainProcessor.h"

namespace kiv::common
{
/** Opens the mappings window when a status bar's button is clicked, and whenever a MIDI learn starts.
    The window closes with it, so declare it after the button and the root. Message thread only.
*/
struct MappingsWindowOpener final : private MidiControls::LearnListener
{
    /** Sets the button's onClick. The root holds the controls that can be mapped, but not the button. */
    MappingsWindowOpener (MainProcessor& mainProcessor, juce::Component& searchRoot, juce::Button& mappingsButton);
    ~MappingsWindowOpener() override;

    /** Does nothing while it is open. */
    void showMappingsWindow();

private:
    struct Content;

    void learningStarted (MidiControls::Learner&) override { showMappingsWindow(); }

    MainProcessor& processor;
    juce::Component& root;
    juce::Button& button;
    juce::Component::SafePointer<juce::CallOutBox> box;
    std::weak_ptr<Content> content;
    juce::TimedCallback retry { [this] { showMappingsWindow(); } };
};
} // namespace kiv::common
