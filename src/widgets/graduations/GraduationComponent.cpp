/*
 * Holds the settings and range of an axis and paints the ticks and numbers that a GraduationLayout
 * works out afresh each time. Changes of range all pass through setStartAndEnd, which repaints and
 * then tells the listeners. Numbers whose text meets a covered or indicated area are skipped at
 * painting, while their ticks stay.
 */
#include "widgets/graduations/GraduationComponent.h"

#include "widgets/graduations/GraduationLayout.h"

namespace kiv
{
juce::Font GraduationComponent::Settings::Text::getFont() const { return juce::FontOptions (fontHeight); }

juce::Rectangle<float> GraduationComponent::Settings::Text::measure (const juce::String& string) const
{
    // Margins may be negative, so the size is held at zero or above. A text 20 pixels wide with
    // margins of 2 measures 24.
    return { std::max (0.0f, 2.0f * marginX + juce::GlyphArrangement::getStringWidth (getFont(), string)),
             std::max (0.0f, 2.0f * marginY + fontHeight) };
}

GraduationComponent::GraduationComponent (Settings axisSettings) : settings (std::move (axisSettings)) {}

void GraduationComponent::setNormalisableRange (juce::NormalisableRange<float> newRange)
{
    range = std::move (newRange);
    // Writes the same ends again, for the sake of the repaint and the call to the listeners.
    setStartAndEnd (range.start, range.end);
}

void GraduationComponent::setRange (juce::Range<float> linearRange)
{
    // Drops the skew and the conversion functions of an earlier range.
    range = {};
    setStartAndEnd (linearRange.getStart(), linearRange.getEnd());
}

void GraduationComponent::setStart (float start) { setStartAndEnd (start, range.end); }

void GraduationComponent::setEnd (float end) { setStartAndEnd (range.start, end); }

void GraduationComponent::setStartAndEnd (float start, float end)
{
    range.start = start;
    range.end = end;
    repaint();
    listeners.call (&Listener::graduationRangeChanged);
}

void GraduationComponent::setCoveredAreas (juce::RectangleList<int> areas)
{
    coveredAreas = std::move (areas);
    repaint();
}

void GraduationComponent::setIndicatedArea (juce::Rectangle<int> area)
{
    if (area == indicatedArea)
        return;

    // With no numbers shown there is nothing to compare, so the layouts are spared.
    if (! settings.text.show)
    {
        indicatedArea = area;
        return;
    }

    // Must be taken before the area changes, because isHidden reads it. An indicator that moves
    // between two numbers gives equal lists and no repaint.
    const auto hiddenBefore = findHiddenNumbers();
    indicatedArea = area;

    if (findHiddenNumbers() != hiddenBefore)
        repaint();
}

bool GraduationComponent::isHidden (const juce::Rectangle<float>& numberBox) const
{
    // The margins do not count: with a font height of 10 and margins of 2, the middle 10 of the
    // box's 14 pixels are tested.
    const auto text = numberBox.reduced (settings.text.marginX, settings.text.marginY).toNearestInt();
    return coveredAreas.intersectsRectangle (text) || indicatedArea.intersects (text);
}

// The flags follow the order of the layout's numbers, so two lists for the same range and size can
// be compared directly.
std::vector<bool> GraduationComponent::findHiddenNumbers() const
{
    std::vector<bool> hidden;

    for (const auto& number : GraduationLayout (*this).numbers)
        hidden.push_back (isHidden (number.box));

    return hidden;
}

void GraduationComponent::paint (juce::Graphics& g)
{
    const GraduationLayout layout (*this);

    // An opaque component has to fill all its pixels itself, as nothing behind it is painted.
    if (isOpaque())
        g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));

    g.setColour (juce::Colours::white);
    g.setFont (settings.text.getFont());

    for (const auto& tick : layout.ticks)
        g.fillRect (tick);

    for (const auto& number : layout.numbers)
        if (! isHidden (number.box))
            g.drawText (number.text, number.box, juce::Justification::centred, true);
}
} // namespace kiv
