#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
/** The edges by which a window is resized. The framework's own border hands the drag over to an X11 window manager
    and never hears of its end, after which the window keeps following the pointer. Message thread.
*/
struct WindowBorder final : juce::ResizableBorderComponent
{
    explicit WindowBorder (juce::ResizableWindow& resizedWindow);

private:
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override {}

    juce::ResizableWindow& window;
    juce::Rectangle<int> originalBounds;
};
} // namespace app
