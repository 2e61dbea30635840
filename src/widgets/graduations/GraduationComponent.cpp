#include "widgets/graduations/GraduationComponent.h"

#include "widgets/graduations/GraduationLayout.h"

namespace kiv
{
juce::Font GraduationComponent::Settings::Text::getFont() const { return juce::FontOptions (fontHeight); }

juce::Rectangle<float> GraduationComponent::Settings::Text::measure (const juce::String& string) const
{
    return { std::max (0.0f, 2.0f * marginX + juce::GlyphArrangement::getStringWidth (getFont(), string)),
             std::max (0.0f, 2.0f * marginY + fontHeight) };
}

GraduationComponent::GraduationComponent (Settings axisSettings) : settings (std::move (axisSettings)) {}

void GraduationComponent::setNormalisableRange (juce::NormalisableRange<float> newRange)
{
    range = std::move (newRange);
    setStartAndEnd (range.start, range.end);
}

void GraduationComponent::setRange (juce::Range<float> linearRange)
{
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

void GraduationComponent::setNumbersShown (bool shown)
{
    const auto show = shown && hasNumbers;

    if (std::exchange (settings.text.show, show) != show)
        repaint();
}

void GraduationComponent::setCoveredAreas (juce::RectangleList<int> areas)
{
    coveredAreas = std::move (areas);
    repaint();
}

void GraduationComponent::paint (juce::Graphics& g)
{
    const GraduationLayout layout (*this);
    g.setColour (juce::Colours::white);
    g.setFont (settings.text.getFont());

    for (const auto& tick : layout.ticks)
        g.fillRect (tick);

    for (const auto& number : layout.numbers)
        if (! coveredAreas.intersects (
                number.box.reduced (settings.text.marginX, settings.text.marginY).toNearestInt()))
            g.drawText (number.text, number.box, juce::Justification::centred, true);
}
} // namespace kiv
