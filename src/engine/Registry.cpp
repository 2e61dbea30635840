/*
 * Lists the unit and modulation types as spans over static vectors of pointers to the modules'
 * descriptions. Each vector is built once, on the first call, even if several threads make it
 * together, and is only read afterwards. It lasts until the program exits, so a caller may keep
 * the span.
 */
#include "engine/Registry.h"

#include "modulations/agitation/Description.h"
#include "modulations/control/Description.h"
#include "modulations/peak/Description.h"
#include "units/band/Description.h"
#include "units/comb/Description.h"
#include "units/gain/Description.h"
#include "units/gen/Description.h"
#include "units/pitch/Description.h"
#include "units/play/Description.h"
#include "units/time/Description.h"
#include "units/viz/Description.h"

namespace kiv::common
{
// clang-format off
Registry getUnitRegistry()
{
    static const std::vector<const ModuleDescription*> types {
        &play::description,
        &gen::description,
        &comb::description,
        &band::description,
        &pitch::description,
        &time::description,
        &gain::description,
        &viz::description,
    };

    return types;
}

Registry getModulationRegistry()
{
    static const std::vector<const ModuleDescription*> types {
        &agitation::description,
        &peak::description,
        &control::description,
    };

    return types;
}
// clang-format on
} // namespace kiv::common
