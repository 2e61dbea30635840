/*
 * Feeds the load statistics from a meter with preset readings and checks average, maximum and
 * underruns after exact numbers of update() calls.
 */
#include "engine/LoadMeterProcessor.h"

#include "support/AllocationGuard.h"

#include <gtest/gtest.h>

namespace kiv::common
{
namespace
{
struct FixedMeter final : LoadMeterProcessor::Meter
{
    int getUnderruns() const override { return underruns; }
    float getLoad() const override { return load; }

    int underruns = 0;
    float load = 0.0f;
};

struct LoadMeter : testing::Test
{
    void run (float load, int numCallbacks)
    {
        const test::AllocationGuard guard;
        meter.load = load;

        for (int i = 0; i < numCallbacks; ++i)
            statistics.update();
    }

    LoadMeterProcessor statistics { std::make_unique<FixedMeter>() };
    // The processor owns the meter, so it must be declared before this reference to it.
    FixedMeter& meter = static_cast<FixedMeter&> (statistics.getMeter());
};
} // namespace

TEST_F (LoadMeter, TheAverageReachesASteadyLoadExactlyAtThe249thCallback)
{
    run (1.0f, 248);
    EXPECT_LT (statistics.averageLoad.get(), 1.0f);
    run (1.0f, 1);
    EXPECT_EQ (statistics.averageLoad.get(), 1.0f);

    run (0.25f, 249);
    EXPECT_EQ (statistics.averageLoad.get(), 0.25f);
    EXPECT_EQ (statistics.maximumLoad.get(), 1.0f);
}

TEST_F (LoadMeter, CountsFromTheLastResetEvenAcrossARestartOfTheDevice)
{
    meter.underruns = 5;
    run (0.9f, 1);
    EXPECT_EQ (statistics.underruns.get(), 5);

    // The request takes effect in the next update(), which starts a new maximum and takes 5 as the
    // base for underruns.
    statistics.resetRequested = true;
    run (0.1f, 1);
    EXPECT_EQ (statistics.maximumLoad.get(), 0.1f);
    EXPECT_EQ (statistics.underruns.get(), 0);

    // A restarted device counts from 0 again; 1 is below the base of 5 and must read as 1, not -4.
    meter.underruns = 1;
    run (0.1f, 1);
    EXPECT_EQ (statistics.underruns.get(), 1);
}
} // namespace kiv::common
