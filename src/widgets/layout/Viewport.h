#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A viewport that shows its scroll bars for a second when the pointer enters or the wheel turns. Message thread only.
 */
struct Viewport : juce::Viewport, private juce::Timer
{
    explicit Viewport (const juce::String& name = {});

    /** Brings a child of the viewed component into view. */
    void scrollToMakeVisible (const juce::Component& child);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void showScrollBarsBriefly();
    void timerCallback() override;
};

namespace kiv
{
/** Has the nearest Viewport, if there is one, show a child of its viewed component. */
inline void scrollIntoView (const juce::Component& child)
{
    if (auto* viewport = child.findParentComponentOfClass<::Viewport>())
        viewport->scrollToMakeVisible (child);
}
} // namespace kiv
