/*
 * Reads a graph's values at the pointer's x position and shows them as marks on the graph and as
 * lines of text in a window. Entering switches the overlay on and starts a timer; moves and timer
 * ticks both read a fresh list of lines and hand it to showLines, which repaints only on a change.
 * Leaving stops the timer and clears the list. The marks and the text box draw from that one list,
 * so they agree.
 */
#include "widgets/displays/MeasureHud.h"

#include "widgets/look/Fonts.h"

namespace kiv
{
namespace
{
constexpr int lineHeight = 19;
constexpr int windowMargin = 20;
constexpr int refreshRateHz = 30;
constexpr float fontHeight = 13.0f;
constexpr float markerSize = 6.0f;
constexpr float cornerSize = 5.0f;
constexpr float xTextBrightness = 5.0f / 7.0f;
const juce::Colour shade { 0x33000000 };

// Measures one long number in each entry's format and takes the widest. This happens once, at
// construction, so the window doesn't change its width as the values change.
int measureTextWidth (const MeasureHudModel& model)
{
    constexpr auto longValue = 1234.4568f;
    constexpr auto allowance = 1.15f;

    const auto font = makeFont (Lato::regular, fontHeight);
    auto width = juce::GlyphArrangement::getStringWidth (font, model.formatX (longValue));

    for (int entry = 0; entry < model.getNumEntries(); ++entry)
        width = std::max (width, juce::GlyphArrangement::getStringWidth (font, model.formatEntry (longValue, entry)));

    return static_cast<int> (width * allowance);
}

juce::Rectangle<float> squareAround (juce::Point<float> centre, float size)
{
    return juce::Rectangle (size, size).withCentre (centre);
}
} // namespace

MeasureHud::MeasureHud (const MeasureHudModel& graph) : model (graph), textWidth (measureTextWidth (graph))
{
    addChildComponent (floatingWindow);
    // The window's mouse events come here as well, so the overlay comes on again when the pointer
    // moves from the graph onto the window.
    floatingWindow.addMouseListener (this, true);
    setEnabled (false);
    refreshLayout();
}

void MeasureHud::refreshLayout()
{
    // The line for x is there even with no visible entry. With three entries the text is 4 * 19 =
    // 76 pixels high.
    auto numLines = 1;

    for (int entry = 0; entry < model.getNumEntries(); ++entry)
        numLines += model.isEntryVisible (entry) ? 1 : 0;

    const auto textHeight = numLines * lineHeight;
    floatingWindow.textBox.setSize (textWidth, textHeight);

    const auto area = getLocalBounds().reduced (windowMargin);
    // If the text is too high for the area, the viewport scrolls, and the window grows by the
    // scroll bar so that the bar covers no text.
    const auto width = area.getHeight() < textHeight ? textWidth + floatingWindow.viewport.getScrollBarThickness()
                                                     : std::min (area.getWidth(), textWidth);

    floatingWindow.setBounds (
        justification.appliedToRectangle (juce::Rectangle (width, std::min (area.getHeight(), textHeight)), area));
}

void MeasureHud::paint (juce::Graphics& g)
{
    if (! isEnabled())
        return;

    for (const auto& line : lines)
    {
        if (! line.mark)
            continue;

        g.setColour (line.colour);
        g.fillEllipse (squareAround (*line.mark, markerSize));
        g.setColour (shade);
        // The line is 6 wide and centred on a circle of diameter 12, so the shade fills the ring
        // between the diameters 6 and 18.
        g.drawEllipse (squareAround (*line.mark, 2.0f * markerSize), markerSize);
    }
}

void MeasureHud::resized() { refreshLayout(); }

void MeasureHud::mouseEnter (const juce::MouseEvent& event)
{
    setEnabled (true);
    floatingWindow.setVisible (true);
    startTimerHz (refreshRateHz);
    // Takes over the pointer's position at once, so the first lines aren't read at an old one.
    mouseMove (event);
}

void MeasureHud::mouseMove (const juce::MouseEvent& event)
{
    // Events may come from the window, hence the conversion. An x at or past the right edge is
    // dropped, and the last one stays in use.
    if (const auto x = event.getEventRelativeTo (this).position.x; x < static_cast<float> (getWidth()))
        mouseX = x;

    showLines (readLines());
}

void MeasureHud::mouseExit (const juce::MouseEvent&)
{
    stopTimer();
    setEnabled (false);
    floatingWindow.setVisible (false);
    showLines ({});
}

// The curves move under a resting pointer too.
void MeasureHud::timerCallback() { showLines (readLines()); }

std::vector<MeasureHud::Line> MeasureHud::readLines() const
{
    // Keeps a width or height of zero from the model's conversions.
    if (getLocalBounds().isEmpty())
        return {};

    const auto width = static_cast<float> (getWidth());
    const auto textColour = findColour (juce::Label::textColourId).withMultipliedBrightness (xTextBrightness);
    std::vector<Line> result { { model.formatX (model.xToValue (mouseX, width)), textColour, {} } };

    for (int entry = 0; entry < model.getNumEntries(); ++entry)
    {
        if (! model.isEntryVisible (entry))
            continue;

        // A visible entry gets its line even without a value, so the number of lines matches the
        // height that refreshLayout has reckoned.
        auto& line = result.emplace_back (Line { {}, model.getEntryColour (entry), {} });

        if (const auto value = model.getEntryValue (entry, mouseX, width))
        {
            const auto height = static_cast<float> (getHeight());
            line.text = model.formatEntry (*value, entry);

            // Marks may lie up to one height outside: for a height of 100, y must be between -100
            // and 200. A NaN fails the comparison and gives no mark.
            if (const auto y = model.valueToY (entry, *value, height); y && *y > -height && *y < 2.0f * height)
                line.mark = juce::Point (mouseX, *y);
        }
    }

    return result;
}

void MeasureHud::showLines (std::vector<Line> newLines)
{
    if (newLines == lines)
        return;

    // The old marks must be repainted before the list is replaced, as their places are known only
    // from it.
    repaintMarks();
    lines = std::move (newLines);
    repaintMarks();
    floatingWindow.repaint();
}

void MeasureHud::repaintMarks()
{
    // Three marker sizes are 18 pixels, the outer diameter of the shaded ring; the extra pixel
    // takes in its smoothed edge.
    for (const auto& line : lines)
        if (line.mark)
            repaint (squareAround (*line.mark, 3.0f * markerSize).getSmallestIntegerContainer().expanded (1));
}

void MeasureHud::TextBoxComponent::paint (juce::Graphics& g)
{
    auto area = getLocalBounds();
    g.setFont (makeFont (Lato::regular, fontHeight));

    for (const auto& line : hud.lines)
    {
        g.setColour (line.colour);
        g.drawFittedText (line.text, area.removeFromTop (lineHeight), juce::Justification::centred, 1);
    }
}

MeasureHud::FloatingWindow::FloatingWindow (const MeasureHud& hud) : textBox (hud)
{
    // More than a window ever measures, so that no part of it can be dragged out of the parent.
    constexpr auto entirely = 0xffffff;
    constrainer.setMinimumOnscreenAmounts (entirely, entirely, entirely, entirely);

    // The text box is a member, so the viewport must not delete it.
    viewport.setViewedComponent (&textBox, false);
    viewport.setWantsKeyboardFocus (false);
    addAndMakeVisible (viewport);
    // The text box covers the window and would otherwise keep the presses that are meant to drag
    // it.
    textBox.addMouseListener (this, true);
}

void MeasureHud::FloatingWindow::paint (juce::Graphics& g)
{
    g.setColour (shade);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
}

void MeasureHud::FloatingWindow::resized() { viewport.setBounds (getLocalBounds()); }

void MeasureHud::FloatingWindow::mouseDown (const juce::MouseEvent& event)
{
    dragger.startDraggingComponent (this, event);
}

void MeasureHud::FloatingWindow::mouseDrag (const juce::MouseEvent& event)
{
    dragger.dragComponent (this, event, &constrainer);
}
} // namespace kiv
