#include "editor/status/TooltipArea.h"

#include "core/text/Utf8.h"
#include "widgets/Icons.h"
#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
namespace
{
constexpr int refreshMs = 100, textIndent = 10;
constexpr float fontHeight = 14.0f;
} // namespace

TooltipArea::TooltipArea()
    : helpButton ("Shows help regarding the element under the mouse cursor", Button::Settings::icon(), icons::info())
{
    text.setMultiLine (true, true);
    text.setReadOnly (true);
    text.setScrollbarsShown (false);
    text.setInterceptsMouseClicks (false, false);
    text.setWantsKeyboardFocus (false);
    text.setBorder ({});
    text.setIndents (textIndent, 0);
    text.setJustification (juce::Justification::centredLeft);
    text.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    text.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

    addAndMakeVisible (text);
    addAndMakeVisible (helpButton);
    juce::Desktop::getInstance().addGlobalMouseListener (this);
    setLookAndFeel (&LookAndFeel::getEditorInstance());
}

TooltipArea::~TooltipArea()
{
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
    setLookAndFeel (nullptr);
}

void TooltipArea::mouseEnter (const juce::MouseEvent& event)
{
    if (dynamic_cast<juce::TooltipClient*> (event.eventComponent) == nullptr)
        return;

    trackedComponent = event.eventComponent;
    startTimer (refreshMs);
    update();
}

void TooltipArea::mouseExit (const juce::MouseEvent&)
{
    stopTimer();
    trackedComponent = nullptr;
    show ({});
}

void TooltipArea::paint (juce::Graphics& g)
{
    g.setColour (findColour (juce::ResizableWindow::backgroundColourId));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 5.0f);
}

void TooltipArea::resized()
{
    auto area = getLocalBounds();
    helpButton.setBounds (area.removeFromLeft (getHeight()).reduced (4));
    text.setBounds (area);
    layOutText();
}

void TooltipArea::update()
{
    if (auto* client = dynamic_cast<juce::TooltipClient*> (trackedComponent.get()))
        show (client->getTooltip().replace (utf8 ("⌘"), "CTRL").replace (utf8 ("⌥"), "ALT"));
    else
        stopTimer();
}

void TooltipArea::show (const juce::String& tooltip)
{
    if (std::exchange (currentTooltip, tooltip) != tooltip)
        layOutText();
}

void TooltipArea::layOutText()
{
    const auto runs = parseTooltipMarkup (text.getWidth() >= textIndent ? currentTooltip : juce::String());
    auto fitting = 0, tooLong = currentTooltip.length();

    if (display (runs, tooLong))
        return;

    while (tooLong - fitting > 1)
    {
        const auto length = (fitting + tooLong) / 2;
        (display (runs, length) ? fitting : tooLong) = length;
    }

    if (! display (runs, fitting))
        text.clear();
}

bool TooltipArea::display (const std::vector<TooltipRun>& runs, int length)
{
    const auto normal = findColour (juce::DrawableButton::textColourOnId);
    const auto hint = findColour (juce::DrawableButton::textColourId);
    text.clear();

    for (const auto& run : runs)
    {
        append (run.text.substring (0, length), run.face, run.isHint ? hint : normal);
        length -= run.text.length();

        if (length < 0)
        {
            append (utf8 (" …"), Lato::regular, normal.withAlpha (juce::uint8 { 0xb2 }));
            break;
        }
    }

    text.moveCaretToTop (false);
    const auto end = text.getCaretRectangleForCharIndex (text.getTotalNumChars());
    return end.getBottom() <= text.getHeight() && end.getX() <= text.getWidth();
}

void TooltipArea::append (const juce::String& characters, Lato face, juce::Colour colour)
{
    text.setFont (makeFont (face, fontHeight));
    text.setColour (juce::TextEditor::textColourId, colour);
    text.insertTextAtCaret (characters);
}
} // namespace kiv::common
