/*
 * Makes a colour scheme of nine entries from six random colours, shading each one according to its
 * role.
 */
#include "app/RandomColours.h"

#include "core/Random.h"

namespace app
{
namespace
{
juce::Colour drawColour()
{
    const auto blue = static_cast<juce::uint8> (kiv::nextRandom());
    const auto green = static_cast<juce::uint8> (kiv::nextRandom());
    const auto red = static_cast<juce::uint8> (kiv::nextRandom());
    return { red, green, blue };
}
} // namespace

void randomizeColourScheme (kiv::common::LookAndFeel& look)
{
    const auto background = drawColour();
    const auto menu = drawColour();
    const auto outline = drawColour();
    const auto text = drawColour();
    const auto fill = drawColour();
    const auto highlight = drawColour();

    // In JUCE, darker (0.8f) divides a channel by 1.8, so 255 becomes about 141, and brighter
    // (0.6f) lifts 0 to about 95. The three text entries share one drawn colour and so keep its
    // hue.
    look.applyColourScheme ({ background.darker (0.8f), background.darker (0.4f), menu.darker (0.2f),
                              outline.brighter (0.2f), text.brighter (0.6f), fill.darker (0.4f), text.brighter (0.9f),
                              highlight, text.brighter (0.4f) });
}
} // namespace app
