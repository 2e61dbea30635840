/*
 * Paints a slider's thumb and works out where it can be grabbed. The body, the hover light and the
 * hit box all start from getCapsule(). Geometry, value and colours are read from the slider at
 * each call, so the hover point is the only state kept here.
 */
#include "widgets/controls/SliderThumb.h"

namespace kiv
{
namespace
{
juce::Path roundOff (juce::Rectangle<float> bounds)
{
    juce::Path capsule;
    // Half the shorter side as radius makes the ends full half circles.
    capsule.addRoundedRectangle (bounds, std::min (bounds.getWidth(), bounds.getHeight()) / 2.0f);
    return capsule;
}
} // namespace

Slider::Thumb::Thumb (Slider& owner) : slider (owner) { setMouseCursor (juce::MouseCursor::PointingHandCursor); }

juce::Rectangle<float> Slider::Thumb::getCapsule (juce::Point<float> centre, float length, float width) const
{
    // Along a horizontal track, length 10 and width 4 reach 5 to each side and then grow by 2 all
    // round, which gives 14 by 4.
    const auto reach = slider.geometry.direction * (length / 2.0f);
    return juce::Rectangle (centre - reach, centre + reach).expanded (width / 2.0f);
}

juce::Rectangle<float> Slider::Thumb::getHoverShape (juce::Point<float> centre) const
{
    return getCapsule (centre, 1.5f * slider.geometry.thumbLength,
                       0.75f * static_cast<float> (std::min (getWidth(), getHeight())));
}

juce::Rectangle<float> Slider::Thumb::getHitBox() const { return getHoverShape (slider.getThumbCentre()); }

void Slider::Thumb::setHoverPoint (std::optional<juce::Point<float>> point)
{
    if (std::exchange (hoverPoint, point) != point)
        repaint();
}

juce::Point<float> Slider::Thumb::getShadowOffset() const
{
    // On the side of the fill, and never beyond its start.
    constexpr auto fullOffset = 2.0f;
    const auto origin = slider.scale.origin, position = slider.getNormalisedValue();
    // With the origin at 0, a track 100 long and position 0.01, the fill is 1 long, so the shadow
    // moves by 1 and not by 2.
    const auto offset =
        origin == 0.0f ? std::min (slider.geometry.track.getLength() * position, fullOffset) : fullOffset;
    return slider.geometry.direction * (origin < position ? -offset : offset);
}

void Slider::Thumb::paint (juce::Graphics& g)
{
    const auto colour = slider.findColour (juce::Slider::thumbColourId);

    // Comes before the check for showThumb, so a bar without a thumb still lights up under the
    // pointer.
    if (hoverPoint)
    {
        g.setColour (colour.withAlpha (slider.settings.hoverOpacity));
        g.fillPath (roundOff (getHoverShape (*hoverPoint)));
    }

    if (! slider.settings.showThumb)
        return;

    const auto body = getCapsule (slider.getThumbCentre(), slider.geometry.thumbLength, slider.geometry.thickness);
    g.setColour (slider.findColour (juce::Slider::backgroundColourId).withAlpha (juce::uint8 (0x80)));
    g.fillPath (roundOff (body + getShadowOffset()));
    g.setColour (colour);
    g.fillPath (roundOff (body));

    if (slider.parameter == nullptr)
        return;

    if (const auto isLearning = slider.parameter->getMidiLearner() != nullptr;
        isLearning || slider.parameter->isMapped())
    {
        g.setColour (slider.findColour (juce::Slider::trackColourId));
        g.fillPath (makeMappingOutline (roundOff (body.expanded (3.0f)), isLearning));
    }
}
} // namespace kiv
