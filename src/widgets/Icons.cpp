/*
 * Turns embedded resources into drawables and builds two window glyphs as paths.
 */
#include "widgets/Icons.h"

#include "core/Resources.h"

namespace kiv
{
std::unique_ptr<juce::Drawable> Icon::operator()() const
{
    auto size = 0;
    const auto* data = getNamedResource (resourceName, size);
    return data != nullptr ? juce::Drawable::createFromImageData (data, static_cast<size_t> (size)) : nullptr;
}

juce::Path makeMaximiseIcon()
{
    juce::Path path;
    // The right angle lies in the square's own corner, so the triangle points outwards.
    path.addTriangle (0.0f, 0.4f, 0.0f, 0.0f, 0.4f, 0.0f);
    path.addTriangle (0.6f, 1.0f, 1.0f, 1.0f, 1.0f, 0.6f);
    return path;
}

juce::Path makeRestoreIcon()
{
    juce::Path path;
    // Here the right angle lies at (0.4, 0.4), towards the centre.
    path.addTriangle (0.0f, 0.4f, 0.4f, 0.4f, 0.4f, 0.0f);
    path.addTriangle (0.6f, 1.0f, 0.6f, 0.6f, 1.0f, 0.6f);
    return path;
}
} // namespace kiv
