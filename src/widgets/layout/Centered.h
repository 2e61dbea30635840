#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Offers its whole area to a widget that chooses its own size, and keeps that widget in the middle.
    The constructor's arguments go to the widget.
*/
template <typename Widget>
struct Centered : juce::Component, private juce::ComponentListener
{
    template <typename... Args>
    explicit Centered (Args&&... args) : child (std::forward<Args> (args)...)
    {
        setInterceptsMouseClicks (false, true);
        addAndMakeVisible (child);
        child.addComponentListener (this);
    }

    ~Centered() override { child.removeComponentListener (this); }

    void resized() override { child.setBounds (getLocalBounds()); }

    Widget child;

private:
    void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
    {
        if (wasResized)
            child.setBounds (getLocalBounds().withSizeKeepingCentre (child.getWidth(), child.getHeight()));
    }
};
} // namespace kiv
