#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::gen
{
/** One cycle of the waveshape with this index, as a glyph for a button. */
std::unique_ptr<juce::Drawable> makeWaveshapeIcon (size_t shape);
} // namespace kiv::gen
