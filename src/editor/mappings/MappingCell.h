#pragma once

#include "core/parameters/MappableParameter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kiv::common
{
/** A cell of the mappings table. An undo or a load may delete its parameter a moment before the table hears of it,
    and the cell then does nothing. Message thread only.
*/
struct MappingCell : juce::Component
{
    explicit MappingCell (MappableParameter& shownParameter) : parameter (&shownParameter) {}

    /** Shows the parameter as it is now. It must still exist. */
    virtual void update() = 0;

    const juce::WeakReference<MappableParameter> parameter;
};
} // namespace kiv::common
