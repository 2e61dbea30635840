#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A widget with a margin, in pixels, on every side. The constructor's arguments go to the widget. */
template <int margin, typename Widget>
struct Padded : juce::Component
{
    template <typename... Args>
    explicit Padded (Args&&... args) : child (std::forward<Args> (args)...)
    {
        addAndMakeVisible (child);
    }

    void resized() override { child.setBounds (getLocalBounds().reduced (margin)); }

    Widget child;
};
} // namespace kiv
