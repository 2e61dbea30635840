#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kiv
{
/** The embedded faces of the interface's type family. */
enum class Lato
{
    regular,
    italic,
    bold,
    black,
    thin,
    thinItalic
};

/** Made on first use and kept until JUCE shuts down. Message thread only. */
juce::Typeface::Ptr getTypeface (Lato face);

juce::Font makeFont (Lato face, float height);
} // namespace kiv
