#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** Paints once into an image what a component would paint over some of its pixels, at the display's own resolution
    and with every shape where it lies within those pixels, so that copying the image there shows the same thing.
    Message thread only.
*/
juce::Image paintPicture (juce::Rectangle<int> pixels, float pixelScale, const std::function<void (juce::Graphics&)>&);

/** Copies it over the pixels that it was painted for, whatever the colour's opacity. */
void drawPicture (juce::Graphics&, const juce::Image&, juce::Rectangle<int> pixels);
} // namespace kiv
