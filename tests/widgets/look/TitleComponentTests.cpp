/*
 * Narrows a centred title one step at a time and reads the words still visible from its child
 * boxes, checking after each step that it sits in the middle.
 */
#include "widgets/look/TitleComponent.h"

#include "widgets/layout/Centered.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
juce::String getShownText (const TitleComponent& title)
{
    juce::String text;

    for (auto* child : title.getChildren())
        if (child->isVisible())
            text += dynamic_cast<TextBox&> (*child).getText().retainCharacters ("abc");

    return text;
}
} // namespace

TEST (TitleComponent, DropsWordsAsItNarrowsAndStaysCentred)
{
    Centered<TitleComponent> title ("aa bb cc dd");
    auto width = 400;

    for (const auto* expected : { "aabbcc", "aabb", "bb", "" })
    {
        title.setSize (width, 30);
        EXPECT_EQ (getShownText (title.child), expected);
        EXPECT_EQ (title.child.getX(), (width - title.child.getWidth()) / 2);
        // One pixel less than the title now takes, so the next pass must drop more text.
        width = title.child.getWidth() - 1;
    }

    title.setSize (400, 30);
    EXPECT_EQ (getShownText (title.child), "aabbcc");
}
} // namespace kiv
