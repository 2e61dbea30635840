/*
 * Draws the partials of all filters from a cached image. A change leads to update, which collects
 * the lines from the values that the filters last published, finds the area they cover and marks
 * the image stale. Painting renders the image again only if it is stale or its size in physical
 * pixels has changed.
 */
#include "units/comb/Visualization.h"

namespace kiv::comb
{
namespace
{
constexpr int refreshRateHz = 30;

/** Blends a colour into one column of pixels, from the given height down. It fades from the image's top edge to
    nothing at its bottom edge.
*/
void blendColumn (const juce::Image::BitmapData& pixels, int x, float top, juce::PixelARGB colour, float opacity)
{
    // Fixed point with 16 fraction bits keeps the fade smooth: at full opacity and 100 rows, each
    // row takes off about 2.55 steps of alpha.
    constexpr int fractionBits = 16;
    const auto alphaPerRow =
        static_cast<juce::uint32> (opacity * (255 << fractionBits) / static_cast<float> (pixels.height));
    const auto firstRow = juce::roundToInt (std::clamp (top, 0.0f, static_cast<float> (pixels.height)));

    const auto lineStride = pixels.lineStride;
    // The first row may equal the height, which is no row of the image, so row 0 is asked for and
    // the offset added by hand. The loop then ends before it touches a pixel.
    auto* pixel = pixels.getPixelPointer (x, 0) + firstRow * lineStride;

    // A line from the middle of 100 rows starts at an alpha of 127 and has used it up by the
    // bottom edge.
    for (auto alpha = alphaPerRow * static_cast<juce::uint32> (pixels.height - firstRow); (alpha >> fractionBits) != 0;
         alpha -= alphaPerRow, pixel += lineStride)
        reinterpret_cast<juce::PixelARGB*> (pixel)->blend (colour, alpha >> fractionBits);
}

void blendPartial (const juce::Image::BitmapData& pixels, const Partial& partial, juce::Colour colour, float lineWidth)
{
    const auto left = partial.x * static_cast<float> (pixels.width) - lineWidth / 2.0f;
    const auto right = left + lineWidth;
    const auto top = (1.0f - partial.height) * static_cast<float> (pixels.height);

    for (auto x = std::max (0, static_cast<int> (left)); x < pixels.width && static_cast<float> (x) < right; ++x)
    {
        // The share of the pixel that the line covers smooths its edges: a line from 10.25 to
        // 11.25 gives 0.75 to column 10 and 0.25 to column 11.
        const auto covered = std::min (right, static_cast<float> (x + 1)) - std::max (left, static_cast<float> (x));
        blendColumn (pixels, x, top, colour.getPixelARGB(), covered * partial.opacity);
    }
}
} // namespace

Visualization::Visualization (const Processor& shownProcessor)
    : ReadingsDisplay (shownProcessor.document, refreshRateHz), processor (shownProcessor)
{
    // Spread and predelay are left out, as the lines do not depend on them.
    listenToReaders (
        { ids::decayScale, ids::transpose, ids::damping, ids::globalGain, ids::position, ids::inharmonicity });
    listenToReaders (ids::pitch);
    listenToReaders (ids::decay);
    listenToReaders (ids::gain);
    listenToValues (ids::active);
}

void Visualization::setColour (size_t filter, juce::Colour colour)
{
    if (std::exchange (colours[filter], colour) != colour)
        notifierChanged();
}

void Visualization::setPitchRange (const Range& range)
{
    pitchRange = range;
    notifierChanged();
}

void Visualization::setDecayRange (const Range& range)
{
    decayRange = range;
    notifierChanged();
}

void Visualization::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto size = (getLocalBounds().toFloat() * scale).toNearestInt();

    // Leaving here keeps the stale flag set, so the next paint that shows something still renders.
    if (size.isEmpty() || ! g.reduceClipRegion (drawnArea))
        return;

    if (image.getBounds() != size)
    {
        // The new pixels are not cleared, so the image must be rendered before it is drawn.
        image = { juce::Image::ARGB, size.getWidth(), size.getHeight(), false, juce::SoftwareImageType() };
        imageIsStale = true;
    }

    if (std::exchange (imageIsStale, false))
        render (scale);

    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale));
}

void Visualization::update()
{
    const auto bounds = getLocalBounds().toFloat();
    juce::Rectangle<float> area;

    for (size_t filter = 0; filter < numFilters; ++filter)
    {
        partials[filter] = getPartials (filter);

        // The margin of one unit gives a line without width an area, which the union would
        // otherwise ignore, and makes room for its drawn thickness.
        for (const auto& partial : partials[filter])
            area = area.getUnion (
                bounds.getProportion<float> ({ partial.x, 1.0f - std::min (partial.height, 1.0f), 0.0f, 1.0f })
                    .expanded (1.0f));
    }

    // The old area is repainted too, or lines that have moved away would stay on screen.
    const auto previousArea = std::exchange (drawnArea, area.getSmallestIntegerContainer());
    imageIsStale = true;
    repaint (previousArea.getUnion (drawnArea));
}

void Visualization::render (float lineWidth)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    // Blending adds to what is there, so every render has to start from transparent pixels.
    std::fill_n (pixels.data, pixels.size, juce::uint8());

    for (size_t filter = 0; filter < numFilters; ++filter)
        for (const auto& partial : partials[filter])
            blendPartial (pixels, partial, colours[filter], lineWidth);
}

std::vector<Partial> Visualization::getPartials (size_t filter) const
{
    // A unit that is bypassed does not hear of the switch.
    if (! document.getParameter (ids::active[filter]).isOn())
        return {};

    const auto values = processor.filters[filter].getDisplayValues();
    return values ? findPartials (*values, pitchRange, decayRange) : std::vector<Partial>();
}
} // namespace kiv::comb
