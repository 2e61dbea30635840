#pragma once

#include "engine/MainProcessor.h"

namespace kiv::common
{
/** The working area of both shells: the unit chain above the modulation sources, and the sidebar beside them.
    It starts at 1200 by 800. Message thread only.
*/
struct MainEditor : juce::Component
{
    /** The value stores the position of the divider between the units and the sources. */
    MainEditor (MainProcessor& processor, juce::Value dividerValue);
};
} // namespace kiv::common
