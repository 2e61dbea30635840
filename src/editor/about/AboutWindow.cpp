/*
 * Draws the credits as plain text and lays out the box around them. A paint passes one shrinking
 * rectangle from the version line through the credits to the build text, so each part takes its
 * height off the top and the next one starts below it. Names that don't fit beside their role run
 * on into further rows, which takeRowOfNames fills one after another.
 */
#include "editor/about/AboutWindow.h"

#include "editor/about/Credits.h"
#include "widgets/look/Fonts.h"
#include "widgets/platform/Launcher.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace kiv::common
{
namespace
{
constexpr int margin = 10;
constexpr int titleHeight = 30;
constexpr int logoHeight = 40;
constexpr int creditsWidth = 280;
constexpr float fontHeight = 14.0f;
constexpr float rowHeight = fontHeight + 3.0f;

void paintCredit (juce::Graphics& g, const Credit& credit, juce::Rectangle<float>& area)
{
    const auto headingFont = makeFont (Lato::bold, fontHeight);
    const auto namesFont = makeFont (Lato::italic, fontHeight);

    auto row = area.removeFromTop (rowHeight);
    g.setFont (headingFont);
    g.drawText (credit.role, row, juce::Justification::centredLeft);
    // What stays to the right of the role is the width that the names of this row may use.
    row.removeFromLeft (juce::GlyphArrangement::getStringWidth (headingFont, credit.role));

    // A copy, because takeRowOfNames removes what it takes and the credits are shared constants.
    auto names = credit.names;
    g.setFont (namesFont);
    // May draw nothing: if not even the first name fits beside the role, all of them go to the
    // rows below.
    g.drawText (takeRowOfNames (names, namesFont, row.getWidth(), false), row, juce::Justification::centredRight);

    // A whole row takes at least one name, however wide, so the list shrinks on each pass and the
    // loop ends.
    while (! names.isEmpty())
        g.drawText (takeRowOfNames (names, namesFont, area.getWidth(), true), area.removeFromTop (rowHeight),
                    juce::Justification::centredRight);
}

juce::String describeBuild()
{
    const auto* format = juce::AudioProcessor::getWrapperTypeDescription (juce::PluginHostType::getPluginLoadedAs());

    return "Build " + juce::String (BuildInfo::describe()) + "\n" + juce::SystemStats::getCpuModel() + " on "
           + juce::SystemStats::getOperatingSystemName() + " (" + format + " in "
           + juce::PluginHostType().getHostDescription() + ")\n\n";
}
} // namespace

juce::String takeRowOfNames (juce::StringArray& names, const juce::Font& font, float width, bool isWholeRow)
{
    juce::String row;

    while (! names.isEmpty())
    {
        const auto longer = row.isEmpty() ? names[0] : row + ", " + names[0];

        // A row must stay narrower than the width. In a width of 100, with "A" at 60 and "A, B" at
        // 100, only A is taken.
        if (juce::GlyphArrangement::getStringWidth (font, longer) >= width && ! (isWholeRow && row.isEmpty()))
            break;

        row = longer;
        names.remove (0);
    }

    return row;
}

void AboutWindow::CreditsComponent::paint (juce::Graphics& g)
{
    const auto colour = findColour (juce::TextEditor::textColourId);
    auto area = getLocalBounds().toFloat();

    g.setColour (colour);
    g.setFont (makeFont (Lato::regular, fontHeight));
    g.drawText ("v" + juce::String (BuildInfo::version), area.removeFromTop (2.0f * rowHeight),
                juce::Justification::centred);
    area.removeFromTop (margin);

    for (const auto& credit : credits)
        paintCredit (g, credit, area);

    // Gets the height that the credits leave over, so longer credits squeeze this text first.
    juce::AttributedString buildLine;
    buildLine.append (describeBuild(), makeFont (Lato::regular, fontHeight * 0.8f), colour);
    buildLine.setJustification (juce::Justification::centred);
    buildLine.draw (g, area);
}

AboutWindow::AboutWindow()
{
    // Clicks on the title and the credits fall through to the box itself.
    title.setInterceptsMouseClicks (false, false);
    creditsComponent.setInterceptsMouseClicks (false, false);
    logo.onClick = [] { launchInDefaultBrowser (juce::URL (BuildInfo::websiteAddress)); };

    addAndMakeVisible (title);
    addAndMakeVisible (logo);
    addAndMakeVisible (creditsComponent);
    setWantsKeyboardFocus (true);
    // Comes after the children are added, as it runs resized. That leaves the credits 245 of the
    // 375 pixels: two margins of 10, the title's 30, the logo's 40 and gaps of 10 and 30 go off.
    setSize (400, 375);
}

void AboutWindow::resized()
{
    auto area = getLocalBounds().reduced (margin);
    title.setBounds (area.removeFromTop (titleHeight));

    const auto logoStrip = area.removeFromBottom (logoHeight);
    const auto logoWidth = static_cast<int> (static_cast<float> (logoStrip.getHeight()) * logo.getAspectRatio());
    logo.setBounds (logoStrip.withSizeKeepingCentre (logoWidth, logoStrip.getHeight()));

    area.removeFromTop (margin);
    area.removeFromBottom (3 * margin);
    creditsComponent.setBounds (area.withSizeKeepingCentre (creditsWidth, area.getHeight()));
}
} // namespace kiv::common
