#pragma once

#include "core/module/ModuleDescription.h"

namespace kiv::common
{
/** Module types in the order in which the user is offered them. Any thread. */
using Registry = std::span<const ModuleDescription* const>;

Registry getUnitRegistry();
Registry getModulationRegistry();
} // namespace kiv::common
