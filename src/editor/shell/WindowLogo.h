#pragma once

#include "editor/update/UpdateQuery.h"
#include "widgets/look/LogoComponent.h"

namespace kiv::common
{
/** The logo in a window's title band. A click shows the about window, and the offer of an update points at it.
    Message thread.
*/
struct WindowLogo final : LogoComponent
{
    /** Starts the update check, if one is due. */
    explicit WindowLogo (juce::PropertySet& settings);

    void showAboutWindow();

    /** Takes the band's height, and the width that goes with it. */
    void placeAtRightEndOf (juce::Rectangle<int> band);

private:
    UpdateQuery updateQuery;
};
} // namespace kiv::common
