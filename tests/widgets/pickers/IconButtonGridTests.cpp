/*
 * Lays out four buttons in three columns at several sizes, checks their bounds, then clicks the
 * last.
 */
#include "widgets/pickers/IconButtonGrid.h"

#include "support/Pump.h"
#include "widgets/Icons.h"

#include <gtest/gtest.h>

namespace kiv::common
{
TEST (IconButtonGrid, SpreadsSquareButtonsFromEdgeToEdge)
{
    auto clicked = -1;
    std::vector<IconButtonGrid::ButtonInfo> infos;

    for (auto i = 0; i < 4; ++i)
        infos.push_back ({ "KIV Gen", "Oscillators", icons::gen, [&clicked, i] { clicked = i; } });

    IconButtonGrid grid (infos, { .spacing = 20, .columns = 3, .maxButtonWidth = 100 });
    const auto boundsOf = [&grid] (int index) { return grid.getChildComponent (index)->getBounds(); };

    grid.setSize (300, 300);
    // Each column gives up one spacing: (300 - 3 * 20) / 3 = 80 wide, and 19 more in height for
    // the title. The last column starts at 300 - 80 = 220, the second row at 300 - 99 = 201.
    EXPECT_EQ (boundsOf (2), juce::Rectangle (220, 0, 80, 99));
    EXPECT_EQ (boundsOf (3), juce::Rectangle (0, 201, 80, 99));

    grid.setSize (600, 600);
    // 180 a column would pass the limit, so the side stays at 100.
    EXPECT_EQ (boundsOf (2), juce::Rectangle (500, 0, 100, 119));

    // The title takes the whole strip under the icon, whatever the side.
    grid.setSize (240, 240);
    EXPECT_EQ (boundsOf (0), juce::Rectangle (60, 79));
    EXPECT_EQ (grid.getChildComponent (0)->getChildComponent (0)->getBounds(), juce::Rectangle (0, 60, 60, 19));

    grid.setSize (150, 150);
    // At 30 a side the title strip is gone.
    EXPECT_EQ (boundsOf (0), juce::Rectangle (30, 30));

    grid.setSize (10, 10);
    EXPECT_TRUE (boundsOf (3).isEmpty());

    dynamic_cast<juce::Button&> (*grid.getChildComponent (3)).triggerClick();
    EXPECT_TRUE (test::pumpUntil ([&] { return clicked == 3; }));
}
} // namespace kiv::common
