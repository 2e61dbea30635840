#pragma once

#include "core/realtime/Notifier.h"
#include "core/realtime/RTValue.h"

namespace kiv::common
{
/** The statistics of an audio callback's load. The callback updates them; any thread may read them. */
struct LoadMeterProcessor : Nocopy
{
    /** Where the figures come from. Audio thread. */
    struct Meter
    {
        virtual ~Meter() = default;

        /** All that there have been so far. */
        virtual int getUnderruns() const = 0;

        /** The share of a block's duration that its processing takes, 0 to 1. */
        virtual float getLoad() const = 0;
    };

    explicit LoadMeterProcessor (std::unique_ptr<Meter> source) : meter (std::move (source)) {}

    Meter& getMeter() const noexcept { return *meter; }

    /** Once for each callback. Audio thread. */
    void update() noexcept;

    /** Raised by every update. */
    Notifier notifier;

    /** Set it to have the next update start the maximum and the underruns afresh. */
    RTValue<bool> resetRequested;

    RTValue<float> maximumLoad, averageLoad;
    RTValue<int> underruns;

private:
    /** In integers, so that it never drifts. */
    struct MovingSum
    {
        static constexpr std::size_t length = 63;

        std::uint64_t next (std::uint64_t input) noexcept;

        std::array<std::uint64_t, length> history {};
        std::size_t oldest = 0;
        std::uint64_t sum = 0;
    };

    float nextAverage (float load) noexcept;

    const std::unique_ptr<Meter> meter;
    std::array<MovingSum, 4> stages;
    int underrunBaseline = 0;
};
} // namespace kiv::common
