/*
 * Copies a patch's wires into a map of counts, then tells whether one source leads to another and
 * how many instances the wiring needs. Counting recurses along the wires and so relies on there
 * being no loop; reaches marks what it has visited and ends either way.
 */
#include "core/modulation/WiringGraph.h"

#include "core/modulation/ModulatedParameter.h"

namespace kiv
{
namespace
{
// Stops at 4097, one above the budget: 4000 + 200 gives 4097, which still shows that the limit was
// passed.
int addWithinBudget (int sum, int more) { return std::min (sum + more, WiringGraph::instanceBudget + 1); }
} // namespace

WiringGraph::WiringGraph (const std::vector<ModulationSource*>& sources)
{
    for (const auto* source : sources)
        for (const auto* link : source->getLinks())
            addWire (*source, link->parameter.getConnections().owner);
}

void WiringGraph::addWire (const ModulationSource& from, const ModulationSource* to) { ++wires[&from][to]; }

bool WiringGraph::reaches (const ModulationSource& from, const ModulationSource& to) const
{
    // Starting with the source itself makes it reach itself even without wires.
    std::set<const ModulationSource*> reached { &from };
    std::vector<const ModulationSource*> frontier { &from };

    while (! frontier.empty())
    {
        const auto outgoing = wires.find (frontier.back());
        frontier.pop_back();

        if (outgoing != wires.end())
            for (const auto& [destination, count] : outgoing->second)
                if (reached.insert (destination).second)
                    frontier.push_back (destination);
    }

    return reached.contains (&to);
}

int WiringGraph::countInstances() const
{
    Counts known;
    auto total = 0;

    for (const auto& [source, destinations] : wires)
        total = addWithinBudget (total, countInstancesOf (source, known));

    return total;
}

int WiringGraph::countInstancesOf (const ModulationSource* source, Counts& known) const
{
    const auto outgoing = wires.find (source);

    if (outgoing == wires.end())
        return 0;

    if (const auto found = known.find (source); found != known.end())
        return found->second;

    // If A has two wires into B, and B has three into units, B needs 3 * (1 + 0) = 3 instances and
    // A needs 2 * (1 + 3) = 8, 11 in all.
    auto total = 0;

    // A source's parameter is read by its processor and by each of its instances.
    for (const auto& [destination, numWires] : outgoing->second)
        total = addWithinBudget (total, numWires * (1 + countInstancesOf (destination, known)));

    return known[source] = total;
}
} // namespace kiv
