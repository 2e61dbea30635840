/*
 * Draws one line of text and fits its own width to it; clicks pass through to whatever lies
 * behind.
 */
#include "widgets/look/TextBox.h"

namespace kiv
{
TextBox::TextBox (const juce::String& initialText, const juce::Font& textFont) : text (initialText), font (textFont)
{
    setInterceptsMouseClicks (false, false);
}

void TextBox::setText (const juce::String& newText)
{
    if (std::exchange (text, newText) == newText)
        return;

    resized();
    repaint();
}

void TextBox::paint (juce::Graphics& g)
{
    g.setColour (findColour (juce::Label::textColourId));
    g.setFont (font);
    g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
}

void TextBox::resized()
{
    font.setHeight (static_cast<float> (getHeight()));
    // A changed width calls resized() again; that second pass computes the same width, so it ends
    // there.
    setSize (getHeight() > 0 ? juce::GlyphArrangement::getStringWidthInt (font, text) : 0, getHeight());
}
} // namespace kiv
