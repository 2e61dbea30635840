/*
 * Checks the colours, drawing, fonts and button layout that the application's look and feel
 * supplies to JUCE, and that its fonts cover the symbols in use. The tests call the look's methods
 * directly or render a component into an image and read pixels. The instances from the getters are
 * shared, so the test that changes a scheme does so on a look of its own.
 */
#include "widgets/look/LookAndFeel.h"

#include "core/text/Utf8.h"
#include "widgets/look/Fonts.h"

#include <gtest/gtest.h>

namespace kiv::common
{
TEST (LookAndFeel, DerivesItsColoursFromTheSchemeAndAgainFromANewOne)
{
    const auto onColour = [] (LookAndFeel& look)
    { return look.findColour (juce::DrawableButton::backgroundOnColourId).getARGB(); };
    EXPECT_EQ (onColour (LookAndFeel::getCallOutInstance()), 0xff4a4b4b);
    EXPECT_EQ (onColour (LookAndFeel::getEditorInstance()), 0xff565859);
    EXPECT_EQ (onColour (LookAndFeel::getSelectorInstance()), 0xff5e6062);
    EXPECT_EQ (onColour (LookAndFeel::getWindowInstance()), 0xff4e5151);

    // A copy, so the changes below leave the shared window look alone.
    auto scheme = LookAndFeel::getWindowInstance().getCurrentColourScheme();
    LookAndFeel look (scheme);
    EXPECT_EQ (look.findColour (juce::Slider::thumbColourId).getARGB(), 0xffcbcbcb);

    scheme.setUIColour (LookAndFeel::ColourScheme::defaultFill, juce::Colours::orange);
    scheme.setUIColour (LookAndFeel::ColourScheme::windowBackground, juce::Colours::navy);
    look.applyColourScheme (scheme);
    EXPECT_EQ (look.findColour (juce::Slider::trackColourId), juce::Colours::orange);
    EXPECT_EQ (look.findColour (juce::ResizableWindow::backgroundColourId), juce::Colours::navy);
}

TEST (LookAndFeel, LetsACallOutBoxShowFaintlyWhatLiesBehindIt)
{
    auto& look = LookAndFeel::getCallOutInstance();
    juce::Component parent, content;
    parent.setSize (400, 400);
    content.setSize (100, 100);
    // Given a parent, the box becomes its child and needs no desktop window of its own.
    juce::CallOutBox box (content, { 150, 10, 20, 20 }, &parent);
    box.setLookAndFeel (&look);

    juce::Path outline;
    outline.addRectangle (0.0f, 0.0f, 50.0f, 50.0f);
    juce::Image picture (juce::Image::ARGB, 60, 60, true), shadow;
    juce::Graphics g (picture);
    look.drawCallOutBoxBackground (box, g, outline, shadow);

    // Nine tenths of the background over the shadow's 0x4c.
    EXPECT_NEAR (picture.getPixelAt (25, 25).getAlpha(), 237, 2);
    box.setLookAndFeel (nullptr);
}

TEST (LookAndFeel, RestylesOnlyLabelsThatKeptTheDefaultFont)
{
    auto& look = LookAndFeel::getWindowInstance();
    juce::Label label;
    EXPECT_FLOAT_EQ (look.getLabelFont (label).getHeight(), 14.0f);
    EXPECT_EQ (look.getTypefaceForFont (label.getFont()), getTypeface (Lato::regular));

    // As high as JUCE's default label font and different in style alone, so a comparison of
    // heights would not tell them apart.
    label.setFont (juce::FontOptions (15.0f, juce::Font::bold));
    EXPECT_EQ (look.getLabelFont (label), label.getFont());
}

TEST (LookAndFeel, PacksTheTitleBarButtonsTowardsTheirEdge)
{
    auto& look = LookAndFeel::getWindowInstance();
    juce::DocumentWindow window ({}, {}, 0, false);
    const std::unique_ptr<juce::Button> minimise (
        look.createDocumentWindowButton (juce::DocumentWindow::minimiseButton));
    const std::unique_ptr<juce::Button> close (look.createDocumentWindowButton (juce::DocumentWindow::closeButton));

    // No maximise button is passed, and it must leave no gap: close ends at the right edge, 200 -
    // 23 = 177, and minimise follows directly at 177 - 23 = 154.
    look.positionDocumentWindowButtons (window, 0, 2, 200, 30, minimise.get(), nullptr, close.get(), false);
    EXPECT_EQ (close->getBounds(), juce::Rectangle (177, 2, 23, 23));
    EXPECT_EQ (minimise->getBounds(), juce::Rectangle (154, 2, 23, 23));
}

TEST (LookAndFeel, KeepsTheIconOfAnAlertClearOfItsText)
{
    auto& look = LookAndFeel::getWindowInstance();

    for (const auto icon : { juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::QuestionIcon })
    {
        juce::AlertWindow alert ({}, {}, icon);
        alert.setLookAndFeel (&look);
        alert.setSize (400, 200);

        const auto picture = alert.createComponentSnapshot (alert.getLocalBounds());
        // Scans a single row through the icon and stops at the first pixel that differs from the
        // background. The callers leave out 5 pixels at either side, away from the window's edges.
        const auto isBlank = [&] (int left, int right)
        {
            for (auto x = left; x < right; ++x)
                if (picture.getPixelAt (x, 45) != look.findColour (juce::AlertWindow::backgroundColourId))
                    return false;

            return true;
        };

        EXPECT_FALSE (isBlank (5, 75));
        EXPECT_TRUE (isBlank (75, 395));
    }
}

TEST (Fonts, LeaveRoomAboveTheCapitals)
{
    // The widths of the editors' labels rely on this proportion.
    for (const auto face : { Lato::regular, Lato::italic, Lato::bold, Lato::black, Lato::thin, Lato::thinItalic })
        EXPECT_NEAR (makeFont (face, 12.0f).getHeightInPoints(), 10.0f, 0.01f);
}

TEST (Fonts, HaveAGlyphForEverySymbolInTheTexts)
{
    for (const auto symbol : utf8 ("∞µ−×…⇧⌘⌥⌫❘"))
    {
        const auto text = juce::String::charToString (symbol);
        // The search may settle on a fallback typeface, so the test asks whether a symbol can be
        // shown at all, not whether Lato itself contains it.
        const auto font = makeFont (Lato::regular, 14.0f).findSuitableFontForText (text);
        EXPECT_TRUE (font.getTypefacePtr()->getNominalGlyphForCodepoint (symbol).has_value()) << text;
    }
}
} // namespace kiv::common
