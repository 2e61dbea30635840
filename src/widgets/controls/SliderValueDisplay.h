#pragma once

#include "widgets/controls/Slider.h"
#include "widgets/controls/ValueLabel.h"

namespace kiv
{
/** A slider's value as text that the user can edit. Only text that was changed, and can be read, sets the value. */
struct Slider::ValueDisplay : private juce::Label::Listener
{
    explicit ValueDisplay (Slider& owner);

    juce::Label& getLabel() noexcept { return label; }

    /** Shows the slider's value, unless the user is typing. */
    virtual void displayValue();

    virtual void openEditor() { label.showEditor(); }
    void abandonEdit();
    void keepTypedText() { label.keepTypedText(); }

protected:
    virtual void editingEnded() {}

    Slider& slider;
    ValueLabel label;

private:
    void labelTextChanged (juce::Label*) override { displayValue(); }
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;
    void commit (const juce::String& text);

    juce::String textBeforeEdit;
};

/** The display that stands beside the bar. */
struct Slider::Label final : ValueDisplay
{
    explicit Label (Slider& owner) : ValueDisplay (owner)
    {
        // There is little room, and a number must not lose digits.
        label.setMinimumHorizontalScale (0.7f);
    }
};
} // namespace kiv
