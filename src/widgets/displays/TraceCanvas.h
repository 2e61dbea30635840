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

    private:
        friend struct TraceCanvas;

        Painter (juce::Image&, float pixelScale);

        void drawLine (juce::Point<float> from, juce::Point<float> to, juce::PixelARGB, float thickness);

        const juce::Image::BitmapData pixels;
        const float scale;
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
