#include "core/realtime/RefreshRate.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv
{
void assumeCommonRefreshRateWhereUnknown()
{
    constexpr double commonRateHz = 60.0;

    // The desktop's list of displays is its own, and rebuilt whenever they change, but nothing else sets their rates.
    auto& displays = const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays());

    for (auto& display : displays.displays)
        if (display.verticalFrequencyHz.value_or (0.0) < 1.0)
            display.verticalFrequencyHz = commonRateHz;
}
} // namespace kiv
