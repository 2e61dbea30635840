/*
 * Turns values into a curve that fits the component, and makes settings for the axes of a preview.
 * trace() builds the path and strokeCurve() draws it; both axis functions start from
 * makeGridAxis() and change what differs.
 */
#include "widgets/previews/CurvePreview.h"

#include "core/text/Formatting.h"

namespace kiv
{
namespace
{
GraduationComponent::Settings makeGridAxis (std::vector<int> steps, float spacing)
{
    return { .steps = std::move (steps), .minimumSpacing = spacing, .tickLengthFactor = 1.0f, .tickThickness = 0.125f };
}
} // namespace

CurvePreview::CurvePreview (int pointsPerPixel, juce::Range<float> shownValues, float marginPixels)
    : valueRange (shownValues), density (pointsPerPixel), margin (marginPixels)
{
    setInterceptsMouseClicks (false, false);
    // The component is painted from a cached image, so a changed curve shows only after repaint().
    setBufferedToImage (true);
}

juce::Path CurvePreview::trace (const std::function<float (int)>& getValue) const
{
    const auto bottom = static_cast<float> (getHeight()) - margin;
    juce::Path curve;

    for (int point = 0; point < getNumPoints(); ++point)
    {
        // The start of the range goes to the bottom, as y grows downwards: for -1 to 1, a height
        // of 100 and a margin of 10, the value 0 lands at 50. Values outside the range are not
        // clamped.
        const juce::Point place (getX (static_cast<float> (point)), juce::jmap (getValue (point), valueRange.getStart(),
                                                                                valueRange.getEnd(), bottom, margin));

        if (point == 0)
            curve.startNewSubPath (place);
        else
            curve.lineTo (place);
    }

    return curve;
}

// The shift applies to the drawing only, so one path can be stroked at several heights.
void CurvePreview::strokeCurve (juce::Graphics& g, const juce::Path& curve, float opacity, float shiftDown)
{
    g.setColour (juce::Colours::white.withAlpha (opacity));
    g.strokePath (curve, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, shiftDown));
}

// The same address gives the same seed. The factor is odd, so addresses that differ in their low
// 32 bits never share one.
std::uint32_t CurvePreview::makeSeed (const void* processor)
{
    return static_cast<std::uint32_t> (reinterpret_cast<std::uintptr_t> (processor)) * 43892357u;
}

GraduationComponent::Settings makePreviewTimeAxis (std::vector<int> steps, float spacing, float textTolerance,
                                                   bool textAtTickStart)
{
    auto axis = makeGridAxis (std::move (steps), spacing);
    axis.text = { .show = true,
                  .atTickStart = textAtTickStart,
                  .maximumRank = 2,
                  .toText = [textTolerance] (float seconds) { return formatTimeWithUnits (seconds, textTolerance); } };
    return axis;
}

GraduationComponent::Settings makePreviewValueAxis (std::vector<int> steps, float spacing)
{
    auto axis = makeGridAxis (std::move (steps), spacing);
    axis.horizontal = false;
    axis.reversed = true;
    return axis;
}
} // namespace kiv
