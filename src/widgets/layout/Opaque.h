#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A component that paints the window background, so that nothing behind it has to be repainted with it. */
template <typename Base>
struct Opaque : Base
{
    template <typename... Args>
    explicit Opaque (Args&&... args) : Base (std::forward<Args> (args)...)
    {
        this->setOpaque (true);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (this->findColour (juce::ResizableWindow::backgroundColourId));
    }
};
} // namespace kiv
