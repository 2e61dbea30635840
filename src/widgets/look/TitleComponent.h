#pragma once

#include "widgets/look/TextBox.h"

namespace kiv
{
/** A product-style title of up to three words, each in its own weight. It drops the words that do not fit
    and narrows itself to the rest, so that Centered can centre it.
*/
struct TitleComponent : juce::Component
{
    explicit TitleComponent (const juce::String& title);

    void resized() override;
    void lookAndFeelChanged() override;

private:
    juce::StringArray words;
    TextBox first, second, third, separator;
};
} // namespace kiv
