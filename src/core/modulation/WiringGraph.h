#pragma once

#include "core/modulation/ModulationSource.h"

namespace kiv
{
/** Who modulates whom, copied from a patch so that a wire can be tried before it is made. Message thread. */
struct WiringGraph
{
    /** Every instance of a source has its own instances of the sources behind it, so chains multiply. */
    static constexpr int instanceBudget = 4096;

    explicit WiringGraph (const std::vector<ModulationSource*>& sources);

    /** A null destination stands for a unit. The wire must not close a loop. */
    void addWire (const ModulationSource& from, const ModulationSource* to);

    /** Whether the two are the same, or wires lead from the first to the second. */
    bool reaches (const ModulationSource& from, const ModulationSource& to) const;

    /** Of all sources together, with one reader on each unit's parameter. Stops counting just above the budget. */
    int countInstances() const;

private:
    using Counts = std::map<const ModulationSource*, int>;

    int countInstancesOf (const ModulationSource* source, Counts& known) const;

    /** How many wires lead from each source to each destination. */
    std::map<const ModulationSource*, Counts> wires;
};
} // namespace kiv
