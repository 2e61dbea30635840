#pragma once

#include "widgets/displays/Trace.h"

namespace kiv
{
/** Draws traces into an image at the screen's resolution, and keeps that image until they change. Message thread only.

    A path of a noisy signal crosses every pixel row hundreds of times, and a general path renderer sorts all those
    crossings. A trace has one extent for each x, so it can be drawn column by column at a fraction of the cost.
*/
struct TraceCanvas
{
    /** A colour whose opacity runs from one value at one height to another at another. */
    struct Fade
    {
        juce::Colour colour;
        float topY, topOpacity, bottomY, bottomOpacity;
    };

    /** The drawing operations, in the component's coordinates, which must be finite. */
    struct Painter
    {
        /** Fills what lies between the upper and the lower edge. No peak is lost, however narrow. */
        void fillBand (const Trace&, const Fade&);
        void fillBand (const Trace&, juce::Colour);

        void strokeEdge (const Trace&, float TracePoint::* edge, juce::Colour, float thickness);
        void fillRectangle (juce::Rectangle<float>, juce::Colour);

        /** For a canvas that several displays share: draw paints in the coordinates of a child at this position, and
            only within the area that the child shows, as into an image of the child's own.
        */
        void drawChild (juce::Point<int> position, juce::Rectangle<int> shownArea,
                        const std::function<void (Painter&)>& draw) const;

    private:
        friend struct TraceCanvas;

        Painter (juce::Image&, const juce::Image::BitmapData&, juce::Point<int> position, float pixelScale,
                 juce::Point<float> pixelOrigin = {});

        juce::Point<float> toPixels (juce::Point<float>) const noexcept;
        void drawLine (juce::Point<float> from, juce::Point<float> to, juce::PixelARGB, float thickness);

        juce::Image& image;

        /** The part of the image that may be drawn over, and where it lies in the image. */
        const juce::Image::BitmapData& pixels;
        const juce::Point<int> position;

        const float scale;

        /** Where the origin of the coordinates lies in those pixels. */
        const juce::Point<float> origin;
    };

    /** Has the next paint draw anew. */
    void invalidate() noexcept { isStale = true; }

    /** Calls draw if the image is out of date, then copies the used area, outside which draw must not paint. */
    void paint (juce::Graphics&, juce::Rectangle<int> bounds, juce::Rectangle<int> usedArea,
                const std::function<void (Painter&)>& draw);

private:
    juce::Image image;
    bool isStale = true;
};
} // namespace kiv
