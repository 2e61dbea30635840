/*
 * Checks how a separator turns a stored text into a position between two components and how a drag
 * turns the position back into text. The separator's value refers to the fixture's, so a text set
 * on one side reaches the other.
 */
#include "widgets/layout/StretchableSeparator.h"

#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv
{
namespace
{
struct Separator : testing::Test
{
    int positionFor (const juce::String& text)
    {
        stored = text;
        // A juce::Value tells its listeners asynchronously, so the layout is not up to date until
        // pending messages have run.
        test::pumpPending();
        return first.getHeight();
    }

    juce::String dragBy (float pixels)
    {
        const test::Place start (bar);
        test::drag (start, start.movedBy (0.0f, pixels));
        return stored.toString();
    }

    void SetUp() override { separator.value.referTo (stored); }

    juce::Value stored;
    juce::Component first, second;
    StretchableSeparator separator { { StretchableSeparator::Orientation::stacked, 16, 100, -51, 0.75f },
                                     first,
                                     second };
    // The two separated components come first among the children, and the bar follows them.
    juce::Component& bar = *separator.getChildComponent (2);
    test::Window window { separator, 100, 416 };
};
} // namespace

TEST_F (Separator, ReadsAnyStoredTextWithinItsLimits)
{
    // The bar takes 16 of the 416 pixels and leaves 400 to share. A negative number counts from
    // the far end, with -1 meaning 400, so "-150" gives 251 and the limit of -51 gives 350. Text
    // without a number reads as 0 and is raised to the minimum of 100, while empty or non-finite
    // input falls back to 75%, which is 300.
    const std::pair<const char*, int> cases[] { { "50%", 200 },  { "120", 120 },  { "-150", 251 },
                                                { "99%", 350 },  { "junk", 100 }, { "1e99", 300 },
                                                { "nan%", 300 }, { "-inf", 300 }, { "", 300 } };

    for (const auto& [text, position] : cases)
    {
        EXPECT_EQ (positionFor (text), position) << text;
        EXPECT_EQ (second.getBounds(), juce::Rectangle (0, position + 16, 100, 400 - position)) << text;
    }

    EXPECT_EQ (stored.toString(), "75%");
}

TEST_F (Separator, ADragKeepsTheFormOfTheTextAndSnaps)
{
    EXPECT_EQ (dragBy (-100.0f), "50%");

    positionFor ("-150");
    EXPECT_EQ (dragBy (-20.0f), "-170");

    positionFor ("200");
    // Each drag goes on from where the last one ended. 293 is 7 pixels from the default position
    // and stays, 306 snaps to 300, and 345 snaps to the limit of 350.
    EXPECT_EQ (dragBy (93.0f), "293");
    EXPECT_EQ (dragBy (13.0f), "300");
    EXPECT_EQ (dragBy (45.0f), "350");

    test::doubleClick (bar);
    EXPECT_EQ (stored.toString(), "75%");

    // The bar now fills the whole height, so there is no length to take a percentage of, and the
    // text must stay as it was.
    separator.setSize (100, 16);
    EXPECT_EQ (dragBy (30.0f), "75%");
}
} // namespace kiv
