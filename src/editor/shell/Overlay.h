#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** A translucent colour over its siblings, which stay usable under it. */
struct Overlay final : juce::Component
{
    explicit Overlay (juce::Colour fill) : colour (fill)
    {
        setAlwaysOnTop (true);
        setInterceptsMouseClicks (false, false);
    }

    void paint (juce::Graphics& g) override { g.fillAll (colour); }

private:
    const juce::Colour colour;
};
} // namespace kiv::common
