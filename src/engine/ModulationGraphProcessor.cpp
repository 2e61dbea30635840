/*
 * Runs the modulation sources in list order and keeps each one's index equal to its place in the
 * list. Changes go through the base class, which tells the listeners and edits the list, and are
 * followed by a renumbering. Randomizing works on the held list on the audio thread, while its
 * undo counterpart visits the same kind of parameters from the message thread.
 */
#include "engine/ModulationGraphProcessor.h"

#include "core/module/ModuleDocument.h"

namespace kiv::common
{
namespace
{
// A lock on the module shields all its parameters; otherwise each parameter's own lock decides.
// The cast holds because makeModule creates nothing but ModulationSources.
template <typename Visit>
void forEachUnlockedParameter (ModuleProcessorWrapper& source, Visit visit)
{
    const auto& document = static_cast<ModulationSource&> (source).getModuleDocument();

    if (! document.isLocked())
        for (auto* parameter : document.getParameters())
            if (! parameter->isLocked())
                visit (*parameter);
}
} // namespace

ModulationGraphProcessor::ModulationGraphProcessor (Globals& globals, Registry sourceTypes)
    : ModuleGraphProcessor (globals, "modulations", sourceTypes)
{
}

ModulationGraphProcessor::~ModulationGraphProcessor()
{
    // The sources let go of their wires by themselves, which leaves the tree as it is for whoever still holds it.
    while (! getSources().empty())
    {
        // Removing from the front keeps 0 the right index in each round, and the source is still
        // listed while the listeners hear of it.
        listeners.call (&Listener::moduleRemoved, 0);
        list.edit ([] (auto& sources) { sources.erase (sources.begin()); });
    }
}

ModulationSource* ModulationGraphProcessor::getSource (int id) const
{
    const auto sources = getSources();

    // An id that no source has falls back on the first source, so null means only that the list is
    // empty.
    if (const auto found = std::ranges::find (sources, id, &ModulationSource::getId); found != sources.end())
        return *found;

    return sources.empty() ? nullptr : sources.front();
}

void ModulationGraphProcessor::addListener (Listener* listener)
{
    ModuleGraphProcessor::addListener (listener);

    // Replays the existing sources in order, so a late listener can build the same list as one
    // that was there from the start.
    for (auto* source : getSources())
        listener->moduleAdded (source->getIndex(), *source);
}

void ModulationGraphProcessor::process (IOBlocks buffers, juce::MidiBuffer& midi)
{
    for (const auto& source : list.hold())
        source->process (buffers, midi);
}

void ModulationGraphProcessor::randomize() noexcept
{
    const auto& globals = document.getGlobals();

    for (const auto& source : list.hold())
        forEachUnlockedParameter (*source, [&] (auto& parameter)
                                  { parameter.randomize (globals.randomAmount, globals.morphTime); });
}

// Shares its filter with randomize, so both cover the same parameters as long as no lock or source
// changes in between.
void ModulationGraphProcessor::rememberForUndo()
{
    for (auto* source : getSources())
        forEachUnlockedParameter (*source, [] (auto& parameter) { parameter.rememberForUndo(); });
}

std::shared_ptr<ModuleProcessorWrapper> ModulationGraphProcessor::makeModule (const ModuleDescription& description,
                                                                              std::optional<int> id)
{
    return std::make_shared<ModulationSource> (description, document.getGlobals(), *this, id.value_or (0));
}

void ModulationGraphProcessor::createModule (int index, const ModuleDescription& description, std::optional<int> id)
{
    ModuleGraphProcessor::createModule (index, description, id);
    // The indices are brought up to date only after the listeners were told, so inside moduleAdded
    // they must go by the index they are passed.
    renumberSources();
}

void ModulationGraphProcessor::deleteModule (int index)
{
    ModuleGraphProcessor::deleteModule (index);
    renumberSources();
}

void ModulationGraphProcessor::reorderModule (int from, int to)
{
    ModuleGraphProcessor::reorderModule (from, to);
    renumberSources();
    // Comes after the renumbering, so whoever is notified finds the new index. The source is at
    // "to" by now, since that counts places after its removal.
    static_cast<ModulationSource&> (getModule (to)).notifySourceChanged();
}

void ModulationGraphProcessor::moduleWillBeDeleted (ModuleProcessorWrapper& module)
{
    // The base class calls this while the source is still listed. The destructor erases sources
    // without coming through here.
    static_cast<ModulationSource&> (module).disconnectAll();
}

void ModulationGraphProcessor::renumberSources()
{
    auto index = 0;

    for (auto* source : getSources())
        source->setIndex (index++);
}
} // namespace kiv::common
