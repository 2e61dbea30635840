#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
/** One line of text in juce::Label's text colour. Given a height, it takes the width that the text needs. */
struct TextBox : juce::Component
{
    TextBox (const juce::String& initialText, const juce::Font& textFont);

    const juce::String& getText() const { return text; }
    void setText (const juce::String& newText);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::String text;
    juce::Font font;
};
} // namespace kiv
