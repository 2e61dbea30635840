#pragma once

#include "widgets/look/Fonts.h"

namespace kiv::common
{
/** A stretch of a tooltip that is set in one style. */
struct TooltipRun
{
    juce::String text;
    Lato face = Lato::regular;
    bool isHint = false;
};

/** Splits a tooltip at its markers: *bold*, _italic_, |hint| and `taken as it stands`.

    A marker opens before anything but a space, and otherwise closes after anything but a space. Styles do not nest:
    every closing marker goes back to plain text.
*/
std::vector<TooltipRun> parseTooltipMarkup (const juce::String& tooltip);
} // namespace kiv::common
