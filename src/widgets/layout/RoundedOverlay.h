#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A highlight or a shade to lay over other components. The owner repaints it after changing a field. */
struct RoundedOverlay : juce::Component
{
    explicit RoundedOverlay (juce::Colour fill = {}, int corner = 0, bool isSquareAtBottomRight = false,
                             bool isSquareAtTop = false);

    void paint (juce::Graphics&) override;

    juce::Colour colour;
    int cornerSize;
    bool squareBottomRight;
    bool squareTop;
};
} // namespace kiv
