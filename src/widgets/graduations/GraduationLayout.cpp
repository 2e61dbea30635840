/*
 * Works out an axis's ticks and numbers once, in the constructor. It picks a power of ten as the
 * unit, walks the whole multiples of it inside the visible span, and passes them to addTick, which
 * calls addNumber where the rank and the axis length allow. Whole indices keep the rank exact and
 * stop rounding errors from adding up. The settings and range are references into the axis, which
 * must outlive the layout.
 */
#include "widgets/graduations/GraduationLayout.h"

namespace kiv
{
namespace
{
constexpr float log2OfTen = 3.321928f;
constexpr float shortestNumberedLength = 100.0f;

// Beyond this a float no longer tells neighbouring ticks apart.
constexpr float largestIndex = 1 << 24;
constexpr float mostTicks = 100000.0f;

// A tick extends onwards from its position, so one at the far end would fall outside the component
// without this room.
float getInset (const GraduationComponent::Settings& settings)
{
    return settings.includeFirst || settings.includeLast ? settings.tickThickness : 0.0f;
}

/** The tick's value as near as a float comes to the decimal number. The unit is a power of ten such as 0.01, which
    no float is, and the index times it would carry that error into labels that show every digit. */
float getTickValue (int index, float unit)
{
    // Rounding removes the small error of the logarithm. Index 7 with unit 0.01 gives exponent -2
    // and is computed as 7 / 100 in double, then rounded once to float.
    const auto exponent = static_cast<int> (std::round (std::log10 (unit)));
    const auto power = std::pow (10.0, std::abs (exponent));
    return static_cast<float> (exponent < 0 ? index / power : index * power);
}

// Maps a share of the value range to a share of the length: with skew 0.5, 0.25 becomes 0.5. The
// symmetric form bends both halves away from the middle, so 0.625 becomes 0.75.
float applySkew (float proportion, const juce::NormalisableRange<float>& range)
{
    if (! range.symmetricSkew)
        return std::pow (proportion, range.skew);

    const auto fromMiddle = 2.0f * proportion - 1.0f;
    return (std::copysign (std::pow (std::abs (fromMiddle), range.skew), fromMiddle) + 1.0f) / 2.0f;
}
} // namespace

GraduationLayout::GraduationLayout (const GraduationComponent& axis)
    : settings (axis.getSettings()),
      range (axis.getRange()),
      area (axis.getLocalBounds().toFloat().reduced (getInset (settings))),
      length (settings.horizontal ? area.getWidth() : area.getHeight())
{
    // A range of 0 to 60 over 600 pixels with a minimum spacing of 50 gives 5, which rounds down
    // to a unit of 1, a tick every 10 pixels.
    const auto spacing = (range.end - range.start) * settings.minimumSpacing / length;
    const auto unit = std::pow (10.0f, std::floor (std::log2 (spacing) / log2OfTen));

    // An empty range gives a unit of zero, a reversed one NaN and a length of zero infinity; all
    // of these end here with no ticks.
    if (! std::isnormal (unit))
        return;

    // From 0 to 60 with unit 1, the indices run from 1 to 59, or from 0 to 60 with both ends
    // included. A start of 2.5 gives 3, or 2 when included.
    const auto first = std::floor (std::max (range.start, settings.visibleStart.value_or (range.start)) / unit)
                       + (settings.includeFirst ? 0.0f : 1.0f);
    const auto last = std::ceil (std::min (range.end, settings.visibleEnd.value_or (range.end)) / unit)
                      - (settings.includeLast ? 0.0f : 1.0f);

    // Tested before the casts, since converting a float too large for an int is undefined. A NaN
    // fails the tests too.
    if (std::abs (first) < largestIndex && std::abs (last) < largestIndex && last - first < mostTicks)
        for (auto index = static_cast<int> (first); index <= static_cast<int> (last); ++index)
            addTick (index, unit);
}

void GraduationLayout::addTick (int index, float unit)
{
    const auto position = getPosition (index, unit);

    // A skewed axis has no place for a tick before its start.
    if (! std::isfinite (position))
        return;

    const auto rank = getRank (index);
    // With length 1 and factor 0.5, a tick of rank 2 covers a quarter of the cross size.
    const auto ratio = settings.tickLength * std::pow (settings.tickLengthFactor, static_cast<float> (rank));
    const auto thickness = settings.tickThickness * std::pow (settings.tickThicknessFactor, static_cast<float> (rank));

    ticks.push_back (settings.horizontal ? juce::Rectangle (position, 0.0f, thickness, ratio * area.getHeight())
                                         : juce::Rectangle (0.0f, position, ratio * area.getWidth(), thickness));

    if (settings.text.show && rank <= settings.text.maximumRank && length > shortestNumberedLength)
        addNumber (getTickValue (index, unit), ticks.back());
}

void GraduationLayout::addNumber (float value, juce::Rectangle<float> tick)
{
    const auto text = settings.text.toText (value);
    const auto anchor = settings.text.atTickStart ? tick.getTopLeft() : tick.getBottomRight();
    // A number near an end is shifted inwards instead of being cut off.
    const auto box = settings.text.measure (text).withCentre (anchor).constrainedWithin (area);

    // The ticks come in order along the axis, so comparing with the last number kept is enough.
    // The earlier number wins, whatever its rank.
    if (numbers.empty() || ! box.intersects (numbers.back().box))
        numbers.push_back ({ text, box });
}

int GraduationLayout::getRank (int index) const
{
    // With steps 10 and 5, index 20 has rank 0, index 5 rank 1 and index 3 rank 2. A step of zero
    // is passed over, as the remainder would be undefined.
    const auto misses = [&] (int step) { return step != 0 && (index - settings.stepOffset) % step != 0; };
    return static_cast<int> (std::ranges::count_if (settings.steps, misses));
}

float GraduationLayout::getPosition (int index, float unit) const
{
    // Measured in units, so the index needs no multiplying by an inexact unit. On an unskewed axis
    // from 0 to 60 with unit 1, index 15 lies at 0.25 of the length, or 0.75 if reversed.
    const auto start = range.start / unit;
    const auto proportion = applySkew ((static_cast<float> (index) - start) / (range.end / unit - start), range);
    return length * (settings.reversed ? 1.0f - proportion : proportion);
}
} // namespace kiv
