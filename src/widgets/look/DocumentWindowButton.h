#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A glyph in a window's title bar, grey until the pointer is over it. Message thread only. */
struct DocumentWindowButton : juce::Button
{
    /** The alternate shape, unless it is empty, is shown while ALT is held over the button. */
    DocumentWindowButton (const juce::String& name, juce::Colour accent, juce::Path normal, juce::Path toggled,
                          juce::Path alternate);

    /** The button for one of juce::DocumentWindow::TitleBarButtons, or null. */
    static std::unique_ptr<DocumentWindowButton> create (int buttonType);

    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    const juce::Path& getCurrentShape() const;

    juce::Colour colour;
    juce::Path normalShape, toggledShape, alternateShape;
};
