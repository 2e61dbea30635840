#pragma once

#include "widgets/look/LookAndFeel.h"

namespace kiv::common
{
/** As a window's first base class, it makes the product's look the default before any of the window is built. */
struct WindowLook
{
    WindowLook() { juce::LookAndFeel::setDefaultLookAndFeel (&LookAndFeel::getWindowInstance()); }
};
} // namespace kiv::common
