#pragma once

#include "widgets/graduations/XYGraduations.h"

namespace kiv
{
/** The picture of what a modulation source would do: curves with several points to the pixel, drawn once into a
    cached image. Message thread only.
*/
struct CurvePreview : juce::Component
{
    /** The values at the bottom and at the top lie this margin inside the edges. */
    CurvePreview (int pointsPerPixel, juce::Range<float> shownValues, float marginPixels);

    /** Computes the curves again. */
    virtual void update() = 0;

    void resized() override { update(); }

    const juce::Range<float> valueRange;

protected:
    int getNumPoints() const { return getWidth() * density; }
    float getX (float point) const { return point / static_cast<float> (density); }

    /** Calls the function with each point's index, from left to right, for the value there. */
    juce::Path trace (const std::function<float (int point)>& getValue) const;

    /** In white, one pixel wide. */
    static void strokeCurve (juce::Graphics&, const juce::Path& curve, float opacity, float shiftDown = 0.0f);

    /** A seed that is the same for one processor every time, and differs between processors. */
    static std::uint32_t makeSeed (const void* processor);

private:
    const int density;
    const float margin;
};

/** A preview over its time and value graduations. */
template <typename Preview>
struct PreviewArea : juce::Component
{
    template <typename Processor>
    PreviewArea (Processor& processor, GraduationComponent::Settings timeAxis, GraduationComponent::Settings valueAxis)
        : waveform (processor), graduations (std::move (timeAxis), std::move (valueAxis))
    {
        setInterceptsMouseClicks (false, false);
        addAndMakeVisible (graduations);
        addAndMakeVisible (waveform);
        graduations.yAxis.setRange (waveform.valueRange);
    }

    void resized() override
    {
        graduations.setBounds (getLocalBounds());
        waveform.setBounds (getLocalBounds());
    }

    Preview waveform;
    XYGraduations graduations;
};

/** The axes of a preview: lines across the whole area, numbered along the time only. */
GraduationComponent::Settings makePreviewTimeAxis (std::vector<int> steps, float spacing, float textTolerance,
                                                   bool textAtTickStart);
GraduationComponent::Settings makePreviewValueAxis (std::vector<int> steps, float spacing);
} // namespace kiv
