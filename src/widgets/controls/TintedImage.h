#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** A black glyph that can be drawn in any colour. Message thread only. */
struct TintedImage
{
    explicit TintedImage (std::unique_ptr<juce::Drawable> blackGlyph = {}) : original (std::move (blackGlyph)) {}

    bool exists() const noexcept { return original != nullptr; }

    /** Centred in the area and as large as fits. */
    void draw (juce::Graphics&, juce::Rectangle<float> area, juce::Colour);

private:
    std::unique_ptr<juce::Drawable> original, tinted;
    juce::Colour tint;

    // Drawing a glyph takes far longer than copying it, and whatever moves behind a button repaints it.
    juce::Image picture;
    juce::Rectangle<float> pictureArea;
    float pictureScale = 0.0f;
};

/** A glyph of this shape, for a button. */
std::unique_ptr<juce::Drawable> makeDrawable (const juce::Path& shape);
} // namespace kiv
