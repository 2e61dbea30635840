/*
 * Draws bands, lines and rectangles by blending straight into the pixels of an image, with partial
 * coverage at the edges for smoothness. paint() has the image drawn anew only if it is stale or
 * its size has changed, and otherwise just copies it to the screen. The painter converts
 * coordinates to pixels by a scale and an origin. A band is first reduced to one extent for each
 * pixel column and then filled in strips, while lines and rectangles are split into runs along a
 * row or a column.
 */
#include "widgets/displays/TraceCanvas.h"

#include <bit>

namespace kiv
{
namespace
{
/** One row or column of pixels. */
struct PixelRun
{
    juce::uint8* first;
    // The bytes from one pixel to the next: a whole line for a column, a single pixel for a row.
    // One blend() thus serves both directions.
    std::ptrdiff_t stride;
    int length;

    /** Blends over the stretch from start to end, and over the pixels at its ends as far as it covers them. */
    template <typename ColourAt>
    void blend (float start, float end, ColourAt colourAt) const noexcept
    {
        start = std::max (start, 0.0f);
        end = std::min (end, static_cast<float> (length));

        // Also catches the inverted extent of a column that no trace has touched.
        if (! (start < end))
            return;

        const auto head = static_cast<int> (start);
        // An end equal to the length would name a pixel past the run. In a run of 10 that ends at
        // 10, the tail is pixel 9 with a coverage of 1.
        const auto tail = std::min (static_cast<int> (end), length - 1);

        const auto blendPartly = [&] (int index, float coverage)
        { at (index).blend (colourAt (index), static_cast<juce::uint32> (coverage * 256.0f)); };

        // A stretch within a single pixel is blended once, by its length: from 3.25 to 3.75 covers
        // half. Treated as a head and a tail, the pixel would be blended twice.
        if (head == tail)
        {
            blendPartly (head, end - start);
            return;
        }

        // From 2.25 to 5.5, pixel 2 is covered by 0.75, pixels 3 and 4 fully, and pixel 5 by half.
        blendPartly (head, static_cast<float> (head + 1) - start);

        for (auto index = head + 1; index < tail; ++index)
            at (index).blend (colourAt (index));

        blendPartly (tail, end - static_cast<float> (tail));
    }

    juce::PixelARGB& at (int index) const noexcept
    {
        // The index is not checked; blend() has clipped the stretch to the run beforehand.
        return *reinterpret_cast<juce::PixelARGB*> (first + index * stride);
    }
};

PixelRun getColumn (const juce::Image::BitmapData& pixels, int x) noexcept
{
    return { pixels.getPixelPointer (x, 0), pixels.lineStride, pixels.height };
}

PixelRun getRow (const juce::Image::BitmapData& pixels, int y) noexcept
{
    return { pixels.getLinePointer (y), pixels.pixelStride, pixels.width };
}

/** Calls the function with each pixel index below the limit that the stretch touches, and the part lying in it. */
template <typename Function>
void forEachPixel (float start, float end, int limit, Function function)
{
    start = std::clamp (start, 0.0f, static_cast<float> (limit));
    end = std::min (end, static_cast<float> (limit));

    // From 2.3 to 4.5 the calls are for pixel 2 from 2.3 to 3, pixel 3 from 3 to 4, and pixel 4
    // from 4 to 4.5. A stretch that is empty after clipping gives no call.
    for (auto index = static_cast<int> (start); start < end; start = static_cast<float> (++index))
        function (index, start, std::min (end, static_cast<float> (index + 1)));
}

// For shapes that cover a run only partly across its direction. blend() applies the coverage at
// the ends of the run on top of this.
auto withCoverage (juce::PixelARGB colour, float coverage) noexcept
{
    colour.multiplyAlpha (coverage);
    return [colour] (int) { return colour; };
}

std::vector<juce::PixelARGB> makeRowColours (const TraceCanvas::Fade& fade, int numRows, float scale, float originY)
{
    std::vector<juce::PixelARGB> colours (static_cast<size_t> (numRows));
    // At least 1, so that a fade whose two heights coincide does not divide by zero.
    const auto length = std::max (fade.bottomY - fade.topY, 1.0f);

    for (size_t row = 0; row < colours.size(); ++row)
    {
        // Each row is taken back to the component's coordinates: at a scale of 2 with the origin
        // at 0, row 50 is y 25, a quarter of the way through a fade from 0 to 100.
        const auto progress =
            std::clamp (((static_cast<float> (row) - originY) / scale - fade.topY) / length, 0.0f, 1.0f);
        colours[row] =
            fade.colour.withAlpha (juce::jmap (progress, fade.topOpacity, fade.bottomOpacity)).getPixelARGB();
    }

    return colours;
}

/** What a band covers of one pixel column. */
struct Extent
{
    // Inverted at first, so that the first point included sets both ends, and an untouched column
    // stays empty.
    float top = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::lowest();
};

constexpr int stripWidth = 8;

/** Blends over one row of a strip. Byte by byte, which compilers turn into a few vector instructions. */
void blendAcrossStrip (juce::uint8* row, juce::PixelARGB colour) noexcept
{
    std::array<juce::uint32, stripWidth> colours;
    colours.fill (colour.getNativeARGB());

    const auto source = std::bit_cast<std::array<juce::uint8, sizeof (colours)>> (colours);
    // The colour is premultiplied, so only the old pixel needs scaling. Alpha 255 leaves a
    // remainder of 1, which the shift turns into 0, and alpha 0 leaves the pixel as it was. As no
    // component exceeds its alpha, the sum stays within a byte.
    const auto remainder = static_cast<juce::uint16> (256 - colour.getAlpha());

    for (size_t i = 0; i < source.size(); ++i)
        row[i] = static_cast<juce::uint8> (source[i] + (static_cast<juce::uint16> (row[i] * remainder) >> 8));
}

/** Fills some neighbouring columns: the rows that all of them cover across the strip, and the rest column by column. */
void fillStrip (const juce::Image::BitmapData& pixels, int x, std::span<const Extent> columns,
                const juce::PixelARGB* rowColours) noexcept
{
    Extent common { 0.0f, static_cast<float> (pixels.height) };

    for (const auto& column : columns)
        common = { std::max (common.top, column.top), std::min (common.bottom, column.bottom) };

    // Rounded inwards: rows that some column covers only in part are left to the blending by
    // column, which knows about coverage.
    common = { std::ceil (common.top), std::floor (common.bottom) };

    // blendAcrossStrip() writes a full strip, which would run past the row at the right edge of a
    // narrower one. With an empty common part at 0, the second blend below does each column as a
    // whole.
    if (columns.size() < stripWidth || common.top >= common.bottom)
        common = { 0.0f, 0.0f };

    for (auto y = static_cast<int> (common.top); y < static_cast<int> (common.bottom); ++y)
        blendAcrossStrip (pixels.getPixelPointer (x, y), rowColours[y]);

    const auto colourAt = [rowColours] (int y) { return rowColours[y]; };

    for (const auto& column : columns)
    {
        const auto run = getColumn (pixels, x++);
        // The stretches above and below the common part, so that no row is blended twice. With 10
        // to 20 in common, a column from 8.5 to 23.2 adds 8.5 to 10 and 20 to 23.2.
        run.blend (column.top, common.top, colourAt);
        run.blend (std::max (column.top, common.bottom), column.bottom, colourAt);
    }
}
} // namespace

void TraceCanvas::paint (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Rectangle<int> usedArea,
                         const std::function<void (Painter&)>& draw)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto imageBounds = (bounds.toFloat() * scale).getSmallestIntegerContainer();

    // Leaves isStale as it is, so the drawing is made up for once there is something to show.
    if (imageBounds.isEmpty() || usedArea.isEmpty())
        return;

    // An image's own bounds begin at 0, 0, so the bounds given must do so too for the image to be
    // kept.
    if (image.getBounds() != imageBounds)
    {
        image = { juce::Image::ARGB, imageBounds.getWidth(), imageBounds.getHeight(), true, juce::SoftwareImageType() };
        isStale = true;
    }

    if (std::exchange (isStale, false))
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
        // Only the rows about to be drawn are cleared. Others may hold old pixels, which the clip
        // region below keeps off the screen until a later used area takes them in and clears them.
        const auto rows = (usedArea.toFloat() * scale).getSmallestIntegerContainer().expanded (1);

        for (auto y = std::max (rows.getY(), 0); y < std::min (rows.getBottom(), image.getHeight()); ++y)
            std::fill_n (pixels.getLinePointer (y), pixels.lineStride, juce::uint8 {});

        Painter painter (image, pixels, {}, scale);
        draw (painter);
    }

    const juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (usedArea);
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // Undoes the scale of the context, so one pixel of the image lands on one of the screen and
    // the cheapest resampling is enough.
    g.drawImageTransformed (image, juce::AffineTransform::scale (1.0f / scale));
}

// Keeps references to the image and its pixels, so a painter must not be used after the call to
// which it was handed.
TraceCanvas::Painter::Painter (juce::Image& target, const juce::Image::BitmapData& targetPixels,
                               juce::Point<int> pixelsPosition, float pixelScale, juce::Point<float> pixelOrigin)
    : image (target), pixels (targetPixels), position (pixelsPosition), scale (pixelScale), origin (pixelOrigin)
{
}

void TraceCanvas::Painter::drawChild (juce::Point<int> childPosition, juce::Rectangle<int> shownArea,
                                      const std::function<void (Painter&)>& draw) const
{
    // In whole pixels, so that the child's drawing lands on the same pixels as in an image of its own.
    const auto childOrigin = (childPosition.toFloat() * scale + origin).roundToInt();
    // Clipped to the parent's pixels as well, so a child nested in another cannot draw outside
    // either.
    const auto area = ((shownArea.toFloat() * scale).getSmallestIntegerContainer() + childOrigin)
                          .getIntersection ({ pixels.width, pixels.height });

    if (area.isEmpty())
        return;

    const juce::Image::BitmapData childPixels (image, position.x + area.getX(), position.y + area.getY(),
                                               area.getWidth(), area.getHeight(), juce::Image::BitmapData::readWrite);
    // The new pixels begin at the corner of the area, so the child's origin is given relative to
    // that. At a scale of 1, a child at 100 that shows its part from 20 on gets pixels from 120
    // and an origin of -20.
    Painter painter (image, childPixels, position + area.getPosition(), scale,
                     (childOrigin - area.getPosition()).toFloat());
    draw (painter);
}

juce::Point<float> TraceCanvas::Painter::toPixels (juce::Point<float> point) const noexcept
{
    return point * scale + origin;
}

void TraceCanvas::Painter::fillBand (const Trace& trace, const Fade& fade)
{
    if (fade.topOpacity <= 0.0f && fade.bottomOpacity <= 0.0f)
        return;

    std::vector<Extent> extents (static_cast<size_t> (pixels.width));

    for (size_t i = 0; i < trace.size(); ++i)
    {
        // The last point is joined to itself, so a trace of a single point still covers its
        // column.
        const auto from = trace[i], to = trace[std::min (i + 1, trace.size() - 1)];

        const auto include = [&] (int column, float progress)
        {
            auto& extent = extents[static_cast<size_t> (column)];
            extent.top = std::min (extent.top, scale * juce::jmap (progress, from.upper, to.upper) + origin.y);
            extent.bottom = std::max (extent.bottom, scale * juce::jmap (progress, from.lower, to.lower) + origin.y);
        };

        const auto left = toPixels ({ from.x, 0.0f }).x, right = toPixels ({ to.x, 0.0f }).x;

        // Every point counts in its own column, even if several share one or the next lies at the
        // same x. Sampling at the pixel centres alone would miss such peaks.
        if (left >= 0.0f && left < static_cast<float> (pixels.width))
            include (static_cast<int> (left), 0.0f);

        forEachPixel (
            left, right, pixels.width,
            [&] (int column, float, float)
            {
                // The edges are read at the centre of the pixel. In its first and last column that
                // centre can lie outside the segment, hence the clamping.
                include (column, std::clamp ((static_cast<float> (column) + 0.5f - left) / (right - left), 0.0f, 1.0f));
            });
    }

    const auto colours = makeRowColours (fade, pixels.height, scale, origin.y);

    for (int x = 0; x < pixels.width; x += stripWidth)
        fillStrip (pixels, x,
                   std::span (extents).subspan (static_cast<size_t> (x),
                                                static_cast<size_t> (std::min (stripWidth, pixels.width - x))),
                   colours.data());
}

void TraceCanvas::Painter::fillBand (const Trace& trace, juce::Colour colour)
{
    // With the same opacity at both heights, it does not matter where those lie.
    fillBand (trace, { colour, 0.0f, colour.getFloatAlpha(), 1.0f, colour.getFloatAlpha() });
}

void TraceCanvas::Painter::strokeEdge (const Trace& trace, float TracePoint::* edge, juce::Colour colour,
                                       float thickness)
{
    const auto pixel = colour.getPixelARGB();
    const auto getPoint = [&] (size_t i) { return toPixels ({ trace[i].x, trace[i].*edge }); };

    // Each segment is drawn by itself. A pixel in which two of them meet gets a share from both,
    // according to the part that each covers.
    for (size_t i = 1; i < trace.size(); ++i)
        drawLine (getPoint (i - 1), getPoint (i), pixel, thickness * scale);
}

void TraceCanvas::Painter::fillRectangle (juce::Rectangle<float> area, juce::Colour colour)
{
    area = { toPixels (area.getTopLeft()), toPixels (area.getBottomRight()) };
    const auto pixel = colour.getPixelARGB();

    // The height covered goes into the colour and the width into the blending, so a corner pixel
    // that is half covered both ways gets a quarter.
    forEachPixel (area.getY(), area.getBottom(), pixels.height, [&] (int y, float top, float bottom)
                  { getRow (pixels, y).blend (area.getX(), area.getRight(), withCoverage (pixel, bottom - top)); });
}

void TraceCanvas::Painter::drawLine (juce::Point<float> from, juce::Point<float> to, juce::PixelARGB colour,
                                     float thickness)
{
    // The line is followed along its longer direction, called x here, and drawn in short runs across that.
    const auto isSteep = std::abs (to.y - from.y) > std::abs (to.x - from.x);

    // With the axes swapped, the slope stays between -1 and 1, and the line has no gaps along the
    // direction followed.
    if (isSteep)
    {
        std::swap (from.x, from.y);
        std::swap (to.x, to.y);
    }

    if (to.x < from.x)
        std::swap (from, to);

    // Both ends coincide here, since x is the longer direction; this also keeps the slope from
    // dividing by zero.
    if (! (from.x < to.x))
        return;

    const auto slope = (to.y - from.y) / (to.x - from.x);
    // Half the thickness as measured along y instead of at right angles to the line: at a slope of
    // 1, a thickness of 2 reaches about 1.41 each way.
    const auto reach = 0.5f * thickness * std::sqrt (1.0f + slope * slope);

    forEachPixel (from.x, to.x, isSteep ? pixels.height : pixels.width,
                  [&] (int index, float start, float end)
                  {
                      // The height of the line in the middle of the part that lies in this pixel.
                      const auto y = from.y + slope * (0.5f * (start + end) - from.x);
                      const auto run = isSteep ? getRow (pixels, index) : getColumn (pixels, index);
                      run.blend (y - reach, y + reach, withCoverage (colour, end - start));
                  });
}
} // namespace kiv
