#include "units/gen/WaveshapeIcons.h"

#include "units/gen/Waveshape.h"
#include "widgets/controls/TintedImage.h"

namespace kiv::gen
{
std::unique_ptr<juce::Drawable> makeWaveshapeIcon (size_t shape)
{
    // SVG paths in the square from -1 to 1.
    constexpr PerWaveshape<const char*> cycles {
        "M -1 0 Q -0.75 1 -0.5 1 C 0 1 0 -1 0.5 -1 Q 0.75 -1 1 0",
        "M -1 0 L 0 -1 L 0 1 L 1 0",
        "M -1 0 L -1 1 L 0 1 L 0 -1 L 1 -1 L 1 0",
        "M -1 -0.3 L -0.75 0.4 L -0.5 -1 L -0.25 0.1 L 0 -0.9 L 0.25 -1 L 0.5 1 L 0.75 0.7 L 1 -0.9",
    };
    constexpr auto thickness = 0.3f;

    // Curves are flattened to within a fraction of one unit, which here is half the icon.
    constexpr auto extraAccuracy = 30.0f;

    juce::Path outline;
    juce::PathStrokeType (thickness).createStrokedPath (outline, juce::Drawable::parseSVGPath (cycles[shape]), {},
                                                        extraAccuracy);
    return makeDrawable (outline);
}
} // namespace kiv::gen
