/*
 * Changes the desktop's own list of displays to check that an unknown refresh rate becomes 60 Hz
 * and a known one is kept.
 */
#include "core/realtime/RefreshRate.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace kiv::test
{
TEST (RefreshRate, GivesTheCommonRateToDisplaysThatTellNoneAndKeepsTheOthers)
{
    auto& displays = const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());
    ASSERT_FALSE (displays.displays.isEmpty());

    // The list belongs to the whole process, so it is copied here and put back before the results
    // are checked.
    const auto saved = displays.displays;
    displays.displays.getReference (0).verticalFrequencyHz.reset();
    displays.displays.add (displays.displays.getFirst());
    displays.displays.getReference (1).verticalFrequencyHz = 144.0;
    displays.displays.add (displays.displays.getFirst());
    // A rate of 0 counts as unknown, just like the missing one of the first display.
    displays.displays.getReference (2).verticalFrequencyHz = 0.0;

    assumeCommonRefreshRateWhereUnknown();
    const auto rates = std::array { displays.displays[0].verticalFrequencyHz, displays.displays[1].verticalFrequencyHz,
                                    displays.displays[2].verticalFrequencyHz };
    displays.displays = saved;

    EXPECT_EQ (rates[0], 60.0);
    EXPECT_EQ (rates[1], 144.0);
    EXPECT_EQ (rates[2], 60.0);
}
} // namespace kiv::test
