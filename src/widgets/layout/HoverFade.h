#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Keeps a component translucent except while the pointer is over it or its children. Message thread only. */
struct HoverFade : private juce::MouseListener
{
    explicit HoverFade (juce::Component& component);
    ~HoverFade() override;

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    juce::Component& widget;

    JUCE_DECLARE_NON_COPYABLE (HoverFade)
};
} // namespace kiv
