/*
 * Draws a component into an enlarged image and writes that as a PNG.
 */
#include "app/Screenshot.h"

#include "core/SafeWrite.h"

namespace app
{
bool saveScreenshot (juce::Component& component, const juce::File& file)
{
    constexpr float scale = 4.0f;

    // A component of 800 by 600 gives an image of 3200 by 2400.
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, scale);
    return kiv::writeFileSafely (file, [&] (auto& stream)
                                 { return juce::PNGImageFormat().writeImageToStream (image, stream); });
}
} // namespace app
