/*
 * Covers the tooltip markup and the area that displays it. The first test runs the parser alone
 * and writes its runs out as text. The others move a simulated pointer over widgets and read the
 * area's text editor, pumping messages where the text changes without a pointer move.
 */
#include "editor/status/TooltipArea.h"

#include "core/text/Utf8.h"
#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv::common
{
using namespace test;

TEST (TooltipMarkup, MarkersStyleTheRunsBetweenThem)
{
    // A star toggles bold, an underscore italic and a bar the hint style, and styles can overlap:
    // "|a *b* c" gives bh for the b. Backticks keep markers literal, even when left open. A star
    // between spaces, or after a space at the end, is plain text, and an unclosed underscore
    // styles the rest.
    const std::pair<const char*, const char*> cases[] {
        { "plain", "<plain>" },
        { "*Average load* 5%  *Max* 6%", "b<Average load>< 5%  >b<Max>< 6%>" },
        { "Undo  |[CTRL Z]|", "<Undo  >h<[CTRL Z]>" },
        { "Full  |[ALT-click]", "<Full  >h<[ALT-click]>" },
        { "*File*  _`/a_b/*c|d`_ (0:01)", "b<File><  >i</a_b/*c|d>< (0:01)>" },
        { "2 * 3 *", "<2 * 3 *>" },
        { "snake_case", "<snake>i<case>" },
        { "|a *b* c", "h<a >bh<b>< c>" },
        { "`open *ended", "<open *ended>" },
        { "", "" },
    };

    for (const auto& [tooltip, expected] : cases)
    {
        juce::String described;

        for (const auto& run : parseTooltipMarkup (tooltip))
            described << (run.face == Lato::bold ? "b" : "") << (run.face == Lato::italic ? "i" : "")
                      << (run.isHint ? "h" : "") << "<" << run.text << ">";

        EXPECT_EQ (described, expected);
    }
}

TEST (TooltipArea, FollowsThePointerAndCutsWhatDoesNotFit)
{
    juce::Component content;
    TooltipArea area;
    juce::TextButton button ("", utf8 ("*Undo*    |[⌘ ⌥ Z]|"));
    area.setBounds (0, 0, 300, 30);
    button.setBounds (0, 50, 50, 20);
    content.addAndMakeVisible (area);
    content.addAndMakeVisible (button);
    const Window window (content, 300, 200);
    auto& text = find<juce::TextEditor> (area);

    moveMouse (button);
    EXPECT_EQ (text.getText(), "Undo    [CTRL ALT Z]");

    // 6 + 60 * 7 = 426 characters, far more than 300 by 30 pixels hold. The pointer rests, so the
    // area has to notice the new text by itself.
    button.setTooltip ("Start " + juce::String::repeatedString ("and on ", 60));
    ASSERT_TRUE (pumpUntil ([&] { return text.getText().startsWith ("Start"); }));
    EXPECT_TRUE (text.getText().endsWith (utf8 (" …")));

    const auto shown = text.getTextBounds ({ 0, text.getTotalNumChars() }).getBounds();
    EXPECT_TRUE (text.getLocalBounds().contains (shown)) << shown.toString();
    EXPECT_GT (shown.getHeight(), 20) << "two lines fit";

    // Too narrow for even a cut text, the area shows nothing; widening brings the text back
    // without a pointer move.
    area.setSize (39, 30);
    EXPECT_TRUE (text.isEmpty());
    area.setSize (300, 30);
    EXPECT_FALSE (text.isEmpty());

    moveMouse (content);
    EXPECT_TRUE (text.isEmpty());
}

TEST (TooltipArea, FollowsThePointerIntoTheProgramsOtherWindows)
{
    juce::Component content;
    TooltipArea area;
    juce::TextButton own ("", "Own"), other ("", "Other");
    area.setBounds (0, 0, 300, 30);
    own.setBounds (0, 50, 50, 20);
    content.addAndMakeVisible (area);
    content.addAndMakeVisible (own);
    const Window window (content, 300, 200);
    // A window of its own, so the area shares no parent with this button.
    const Window menu (other, 60, 20);
    auto& text = find<juce::TextEditor> (area);

    // The second round shows that tracking resumes after the pointer has left.
    for (auto round = 0; round < 2; ++round)
    {
        moveMouse (own);
        EXPECT_EQ (text.getText(), "Own");

        moveMouse (other);
        EXPECT_EQ (text.getText(), "Other");

        moveMouseAway();
        pumpFor (std::chrono::milliseconds (20));
        EXPECT_TRUE (text.isEmpty());
    }

    // Resting over a widget, the tooltip still follows what it says.
    moveMouse (own);
    own.setTooltip ("Own, changed");
    ASSERT_TRUE (pumpUntil ([&] { return text.getText() == "Own, changed"; }));
}
} // namespace kiv::common
