#pragma once

#include "engine/UnitProcessorWrapper.h"

namespace kiv::test
{
/** Switches all of a unit's voices on or off. */
void setAllVoices (common::UnitProcessorWrapper& unit, bool active);

/** Switches every voice on and puts the costly features of the unit's type to use. */
void applyFullLoad (common::UnitProcessorWrapper& unit);
} // namespace kiv::test
