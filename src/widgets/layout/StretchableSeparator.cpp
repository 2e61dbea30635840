/*
 * Places two components and a bar along one axis, from a position kept as text in a juce::Value.
 * Dragging and double-clicking only write that value, and its listener call then lays everything
 * out again, as it does for a change from outside. Reading turns the text into a fraction or a
 * pixel count, and resolving turns either into pixels for the present size.
 */
#include "widgets/layout/StretchableSeparator.h"

namespace kiv
{
namespace
{
constexpr int snapPixels = 7;

juce::String toText (StretchableSeparator::Position position)
{
    // The percent sign is what lets readPosition() tell a fraction from pixels.
    if (const auto* fraction = std::get_if<float> (&position))
        return juce::String (*fraction * 100.0f) + "%";

    return juce::String (std::get<int> (position));
}
} // namespace

StretchableSeparator::StretchableSeparator (Settings initialSettings, juce::Component& firstComponent,
                                            juce::Component& secondComponent)
    : settings (initialSettings), first (firstComponent), second (secondComponent)
{
    resetPosition();
    resizer.setMouseCursor (isStacked() ? juce::MouseCursor::UpDownResizeCursor
                                        : juce::MouseCursor::LeftRightResizeCursor);

    addAndMakeVisible (first);
    addAndMakeVisible (second);
    addAndMakeVisible (resizer);
    value.addListener (this);
}

void StretchableSeparator::resized()
{
    auto area = getLocalBounds();
    const auto cut = [&] (int size) { return isStacked() ? area.removeFromTop (size) : area.removeFromLeft (size); };
    // The maximum is applied last, so it wins when the area is too small for both limits.
    // std::clamp would be undefined with its limits reversed.
    const auto position =
        std::min (std::max (resolve (readPosition()), resolve (settings.minimum)), resolve (settings.maximum));

    // In an area shorter than the bar the limits can be negative: 5 pixels with a thickness of 8
    // leave -3, and a maximum of -1 resolves to -3.
    first.setBounds (cut (std::max (0, position)));
    resizer.setBounds (cut (settings.thickness));
    second.setBounds (area);
}

void StretchableSeparator::valueChanged (juce::Value&)
{
    if (value.toString().isEmpty())
        resetPosition();

    resized();
}

bool StretchableSeparator::isStacked() const { return settings.orientation == Orientation::stacked; }

int StretchableSeparator::getAvailableLength() const
{
    // The bar's own thickness is left out, so a position is also the length of the first
    // component.
    return (isStacked() ? getHeight() : getWidth()) - settings.thickness;
}

int StretchableSeparator::resolve (Position position) const
{
    if (const auto* fraction = std::get_if<float> (&position))
    {
        // Cuts the fraction to steps of 1/100000, so 0.5 of 392 is 392 * 50000 / 100000 = 196. The
        // 64 bits matter because the text may hold a huge percentage.
        constexpr juce::int64 resolution = 100000;
        return static_cast<int> (getAvailableLength() * static_cast<juce::int64> (*fraction * resolution) / resolution);
    }

    const auto pixels = std::get<int> (position);
    // With 392 available, -1 gives 392 and -150 gives 243.
    return pixels >= 0 ? pixels : pixels + getAvailableLength() + 1;
}

StretchableSeparator::Position StretchableSeparator::readPosition() const
{
    // The text may come from a patch file, and so be anything.
    constexpr auto largestSensibleNumber = 1.0e6;
    const auto text = value.toString();
    auto rest = text.getCharPointer();
    // This moves rest past the number, to where a percent sign would stand. The checks below come
    // before the cast, which is undefined for a number that does not fit an int.
    const auto number = juce::CharacterFunctions::readDoubleValue (rest);

    if (text.isEmpty() || ! std::isfinite (number) || std::abs (number) > largestSensibleNumber)
        return settings.defaultPosition;

    if (*rest == '%')
        return static_cast<float> (number * 0.01);

    return static_cast<int> (number);
}

int StretchableSeparator::snap (int pixels) const
{
    // Positions beyond a limit land on it as well. With limits of 0 and 392, 6 becomes 0 and 386
    // becomes 392, while 7 and 385 stay unless the default is near.
    if (const auto minimum = resolve (settings.minimum); pixels < minimum + snapPixels)
        return minimum;

    if (const auto maximum = resolve (settings.maximum); pixels > maximum - snapPixels)
        return maximum;

    const auto home = resolve (settings.defaultPosition);
    return std::abs (pixels - home) < snapPixels ? home : pixels;
}

void StretchableSeparator::dragBarTo (int pixels)
{
    const auto available = getAvailableLength();

    if (available <= 0)
        return;

    // Outside this range the text would change its sign, and with it its meaning.
    const auto position = std::clamp (snap (pixels), 0, available);
    const auto current = readPosition();

    // Reverses resolve() in the form already in use: with 392 available, 243 is written as 243, or
    // as -150 if the text counted from the far end.
    if (std::holds_alternative<float> (current))
        value = toText (static_cast<float> (position) / static_cast<float> (available));
    else
        value = toText (std::get<int> (current) < 0 ? position - available - 1 : position);
}

void StretchableSeparator::resetPosition() { value = toText (settings.defaultPosition); }

StretchableSeparator::Resizer::Resizer (StretchableSeparator& separator) : owner (separator)
{
    setRepaintsOnMouseActivity (true);
}

void StretchableSeparator::Resizer::mouseDown (const juce::MouseEvent&) { positionAtMouseDown = getPosition(); }

void StretchableSeparator::Resizer::mouseDrag (const juce::MouseEvent& event)
{
    // The offset covers the whole drag, so it is added to where the bar began, not to where it has
    // moved since.
    const auto target = positionAtMouseDown + event.getOffsetFromDragStart();
    owner.dragBarTo (owner.isStacked() ? target.y : target.x);
}

void StretchableSeparator::Resizer::mouseDoubleClick (const juce::MouseEvent&) { owner.resetPosition(); }

void StretchableSeparator::Resizer::paint (juce::Graphics& g)
{
    getLookAndFeel().drawStretchableLayoutResizerBar (g, getWidth(), getHeight(), getWidth() < getHeight(),
                                                      isMouseOver(), isMouseButtonDown());
}
} // namespace kiv
