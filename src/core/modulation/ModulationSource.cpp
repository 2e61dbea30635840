/*
 * Handles the source's side of its wires: their scales, their removal, and their instances
 * whenever the processor is replaced. The links belong to the parameters at the other end, so each
 * change goes through link->parameter. disconnectAll normally edits the tree, with undo, whereas
 * dropLinks takes the links apart and leaves their nodes alone.
 */
#include "core/modulation/ModulationSource.h"

#include "core/Identifiers.h"
#include "core/modulation/ModulatedParameter.h"
#include "core/module/ModuleDocument.h"
#include "core/text/Parsing.h"

namespace kiv
{
namespace
{
// Wraps makeProperties so that its result also has an entry for the user's name. The lambda keeps
// a copy of the old function, because the assignment replaces the member it came from.
ModuleDescription withName (ModuleDescription description)
{
    description.makeProperties = [makeOwnProperties = description.makeProperties]
    {
        auto properties = makeOwnProperties();
        properties.emplace (ModulationSource::nameId, juce::String());
        return properties;
    };

    return description;
}
} // namespace

ModulationSource::ParameterLink::ParameterLink (ModulationSource& from, ModulatedParameter& to,
                                                const juce::ValueTree& linkNode)
    : source (from),
      parameter (to),
      node (linkNode),
      scale (node.getPropertyAsValue (attributes::scale, &to.getDocument().getUndoManager()))
{
    applyStoredScale();
}

void ModulationSource::ParameterLink::applyStoredScale()
{
    // Far beyond any use, but small enough that no sum of wires overflows.
    constexpr auto largestScale = 1.0e6;

    // A scale that is missing or unreadable counts as 0, so the wire moves nothing. A stored 2.5e7
    // becomes 1.0e6, while -0.5 passes unchanged.
    const auto stored = readNumber (node[attributes::scale]).value_or (0.0);
    currentScale = static_cast<float> (std::clamp (stored, -largestScale, largestScale));
}

ModulationSource::ModulationSource (const ModuleDescription& type, Globals& globals, ModulationSources& sources,
                                    int sourceId)
    : ModuleProcessorWrapper (withName (type)),
      moduleDocument (makeDocument<ModuleDocument> (sources, globals, type.identifier, type.makeParameters(),
                                                    getDescription().makeProperties())),
      id (sourceId)
{
    // WiringGraph takes this owner as the destination of wires into the document's parameters.
    moduleDocument.connections.owner = this;
}

// The links refer to this source but are owned elsewhere, so they must be gone before it is.
ModulationSource::~ModulationSource() { dropLinks(); }

juce::Colour ModulationSource::getColour() const { return getModulationSourceColour (id); }

juce::String ModulationSource::getDefaultName() const
{
    // Ids count from 0 and names from 1, so id 0 gives "Modulation 1". The wider type keeps the
    // largest int from overflowing.
    return "Modulation " + juce::String (static_cast<juce::int64> (id) + 1) + " (" + getName() + ")";
}

juce::String ModulationSource::getDisplayName() const
{
    const auto name = moduleDocument.getProperty (nameId).toString();
    return name.isNotEmpty() ? name : getDefaultName();
}

void ModulationSource::disconnectAll()
{
    auto& globals = moduleDocument.getGlobals();

    // The trees that a load replaces still belong to the caller, wires and all.
    if (globals.isLoading())
        return dropLinks();

    if (! globals.undoManager.isPerformingUndoRedo() && ! links.empty())
        globals.undoManager.beginNewTransaction ("disconnect all modulations from " + getDisplayName());

    // Walks a copy, since each removal takes its link out of the list. Passing false keeps all the
    // wires in the one transaction begun above.
    for (auto* link : std::vector (links))
        link->parameter.disconnect (*link, false);
}

void ModulationSource::dropLinks()
{
    for (auto* link : std::vector (links))
        link->parameter.dropLink (*link);
}

// Instances may not outlive their processor. The links themselves stay, so that processorCreated
// can make new instances from them.
void ModulationSource::processorWillBeDestroyed()
{
    for (auto* link : links)
        link->parameter.detachInstances (*link);
}

void ModulationSource::processorCreated()
{
    for (auto* link : links)
        link->parameter.attachInstances (*link);
}

juce::Colour getModulationSourceColour (int sourceId)
{
    // Neighbours lie far apart in hue, and the second eight are paler than the first.
    static constexpr std::array<juce::uint32, 16> palette { 0xffffc53d, 0xff36d6c3, 0xffff5fa2, 0xff8fe04a,
                                                            0xffa98bff, 0xffff7847, 0xff4db8ff, 0xffe96bff,
                                                            0xfff4f1a1, 0xffa3f0d2, 0xffffb3c7, 0xff3fbf6f,
                                                            0xffc9c4ff, 0xffe0a878, 0xff7f93ff, 0xffff5252 };
    constexpr auto idsPerHueTurn = 160;

    // Id 16 returns to the first palette entry but with its hue turned by 16/160, a tenth of the
    // circle. Id 160 has the same entry and no turn, so colours repeat from there.
    const auto entry = static_cast<std::size_t> (sourceId) % palette.size();
    const auto turn = static_cast<float> (juce::negativeAwareModulo (sourceId, idsPerHueTurn)) / idsPerHueTurn;
    return juce::Colour (palette[entry]).withRotatedHue (turn);
}

std::vector<ModulationSource::ParameterLink*>
sortLinksBySourceIndex (std::vector<ModulationSource::ParameterLink*> links)
{
    // Wires from one source compare equal and keep the order they came in. A source that is not
    // listed yet has index -1 and sorts first.
    std::stable_sort (links.begin(), links.end(),
                      [] (auto* a, auto* b) { return a->source.getIndex() < b->source.getIndex(); });
    return links;
}
} // namespace kiv
