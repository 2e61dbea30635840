#pragma once

#include "editor/status/TooltipMarkup.h"
#include "widgets/controls/Button.h"

namespace kiv::common
{
/** Shows the tooltip of whatever the pointer is over, in place of tooltip windows. Message thread only. */
struct TooltipArea final : juce::Component, private juce::Timer
{
    TooltipArea();
    ~TooltipArea() override;

    // These hear of every component of the program.
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override { update(); }

    void update();
    void show (const juce::String& tooltip);
    void layOutText();

    /** Displays this many characters, with an ellipsis if that leaves any out, and returns whether they fit. */
    bool display (const std::vector<TooltipRun>& runs, int length);
    void append (const juce::String& characters, Lato face, juce::Colour);

    juce::TextEditor text;
    juce::WeakReference<juce::Component> trackedComponent;
    Button helpButton;
    juce::String currentTooltip;
};
} // namespace kiv::common
