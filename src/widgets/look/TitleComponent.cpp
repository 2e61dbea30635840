/*
 * Splits a title into words, gives each a text box and lays out from the left those that fit. The
 * layout measures all boxes first, then shows, hides and places them, and finally shrinks the
 * component to the result.
 */
#include "widgets/look/TitleComponent.h"

#include "core/text/Utf8.h"
#include "widgets/look/Fonts.h"

namespace kiv
{
namespace
{
constexpr int separatorGap = 8;

// A text box scales its font to its own height.
constexpr float anyHeight = 14.0f;
} // namespace

TitleComponent::TitleComponent (const juce::String& title)
    : words (juce::StringArray::fromTokens (title, true)),
      first (words.size() > 1 ? words[0] : juce::String(), makeFont (Lato::regular, anyHeight)),
      second (words[words.size() > 1 ? 1 : 0], makeFont (Lato::thin, anyHeight)),
      third (words[2], makeFont (Lato::thinItalic, anyHeight)),
      separator (utf8 ("❘"), makeFont (Lato::black, anyHeight))
{
    if (first.getText().isNotEmpty())
        addChildComponent (first);

    addChildComponent (second);

    if (third.getText().isNotEmpty())
    {
        addChildComponent (separator);
        addChildComponent (third);
    }
}

void TitleComponent::resized()
{
    // The new size makes each box measure itself, hidden ones too.
    for (auto* box : { &first, &second, &third, &separator })
        box->setSize (0, getHeight());

    const auto twoWords = first.getWidth() + second.getWidth();
    const auto threeWords = twoWords + separator.getWidth() + 2 * separatorGap + third.getWidth();
    const auto showsThird = third.getText().isNotEmpty() && getWidth() >= threeWords;

    auto right = 0;
    const auto append = [&right] (TextBox& box, bool fits, int gap)
    {
        box.setVisible (fits);

        if (fits)
        {
            box.setTopLeftPosition (right + gap, 0);
            right = box.getRight();
        }
    };

    append (first, getWidth() >= twoWords, 0);
    append (second, getWidth() >= second.getWidth(), 0);
    append (separator, showsThird, separatorGap);
    append (third, showsThird, separatorGap);

    lookAndFeelChanged();
    // With words of 40, 60 and 30 and a separator of 4, all need 150. Given 120, the first two
    // stay and the width becomes 100, at which the repeated layout settles.
    setSize (right, getHeight());
}

void TitleComponent::lookAndFeelChanged()
{
    separator.setColour (juce::Label::textColourId, findColour (juce::AlertWindow::textColourId));
}
} // namespace kiv
