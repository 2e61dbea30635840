#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
/** Writes a PNG of the component at four times its size. A failure leaves the file as it was. Message thread. */
[[nodiscard]] bool saveScreenshot (juce::Component& component, const juce::File& file);
} // namespace app
