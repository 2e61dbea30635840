#include "app/RandomColours.h"
#include "core/Random.h"

#include <gtest/gtest.h>

namespace kiv::test
{
TEST (RandomColours, BackgroundsAreDarkenedAndTextsLightened)
{
    using Scheme = juce::LookAndFeel_V4::ColourScheme;

    // From this seed the background is drawn as 0xe9325f and the text as 0x5cb11a.
    common::LookAndFeel look (juce::LookAndFeel_V4::getDarkColourScheme());
    seedRandom (0);
    app::randomizeColourScheme (look);

    EXPECT_EQ (look.findColour (juce::ResizableWindow::backgroundColourId).toString(), "ff811b34");
    EXPECT_EQ (look.getCurrentColourScheme().getUIColour (Scheme::defaultText).toString(), "ff99ce6f");
}
} // namespace kiv::test
