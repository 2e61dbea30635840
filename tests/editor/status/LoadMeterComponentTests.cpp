/*
 * Draws the load meter at a fixed size and checks single pixels, the tooltip and the reset click
 * against figures set by hand.
 */
#include "editor/status/LoadMeterComponent.h"

#include "support/Gui.h"

#include <gtest/gtest.h>

namespace kiv::common
{
TEST (LoadMeterComponent, DrawsAndTellsTheStatisticsAndAsksForAReset)
{
    LoadMeterProcessor statistics (nullptr);
    LoadMeterComponent meter (statistics);
    const test::Window window (meter, 13, 104);
    const auto colourAt = [&] (int y) { return test::takePicture (meter).getPixelAt (6, y); };

    statistics.averageLoad = 0.25f;
    statistics.maximumLoad = 0.5f;
    EXPECT_EQ (meter.getTooltip(),
               "*Average load* 25.00%    *Maximum load* 50.00%    *Underruns* 0    |[click to reset the stats]|");
    // At a height of 104 the maximum of 0.5 starts at row 52, faintly; the stronger colour of the
    // 0.25 average takes over at row 77, close to 104 * 0.75 = 78.
    EXPECT_TRUE (colourAt (51).isTransparent());
    EXPECT_EQ (colourAt (52).getAlpha(), 0x33);
    EXPECT_EQ (colourAt (76).getAlpha(), 0x33);
    EXPECT_GT (colourAt (77).getAlpha(), 0xb2);

    statistics.underruns = 1;
    EXPECT_EQ (colourAt (90).getGreen(), 0);

    test::rightClick (meter);
    EXPECT_TRUE (statistics.resetRequested);
}
} // namespace kiv::common
