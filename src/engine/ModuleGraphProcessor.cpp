/*
 * Keeps a list of modules in step with a document, which drives the create, delete and reorder
 * methods through the delegate interface. Each of them tells the listeners first and edits the
 * list last, so listeners still find the old list. Subclasses supply the modules and the
 * processing.
 */
#include "engine/ModuleGraphProcessor.h"

namespace kiv::common
{
ModuleGraphProcessor::ModuleGraphProcessor (Globals& globals, const juce::Identifier& type, Registry moduleTypes)
    : registry (moduleTypes), document (*this, globals, type, *this)
{
}

ModuleProcessorWrapper& ModuleGraphProcessor::getModule (int index) const
{
    // The index is not checked and must be in the list. The reference is good only while
    // something, normally the list, still owns the module.
    return *list.getCopy()[static_cast<size_t> (index)];
}

const ModuleDescription* ModuleGraphProcessor::findDescription (const juce::Identifier& type) const
{
    const auto found = std::ranges::find (registry, type, &ModuleDescription::identifier);
    return found != registry.end() ? *found : nullptr;
}

void ModuleGraphProcessor::prepare (float)
{
    for (const auto& module : list.getCopy())
        prepareModule (*module);
}

void ModuleGraphProcessor::prepareModule (ModuleProcessorWrapper& module) const
{
    const auto numChannels = getTotalNumOutputChannels();

    // Before the graph has a sample rate, new modules stay unprepared; prepare then catches up on
    // the whole list.
    if (getSampleRate() > 0.0)
        module.prepareWith ({ static_cast<float> (getSampleRate()), numChannels, numChannels });
}

void ModuleGraphProcessor::createModule (int index, const ModuleDescription& description, std::optional<int> id)
{
    const auto module = makeModule (description, id);
    listeners.call (&Listener::moduleAdded, index, *module);
    // Has to come before the edit, which is what lets the audio thread reach the module.
    prepareModule (*module);
    list.edit ([&] (auto& modules) { modules.insert (modules.begin() + index, module); });
}

void ModuleGraphProcessor::deleteModule (int index)
{
    listeners.call (&Listener::moduleRemoved, index);
    moduleWillBeDeleted (getModule (index));
    list.edit ([&] (auto& modules) { modules.erase (modules.begin() + index); });
}

void ModuleGraphProcessor::reorderModule (int from, int to)
{
    listeners.call (&Listener::moduleMoved, from, to);

    list.edit (
        [&] (auto& modules)
        {
            // Keeps the module alive across the erase. "to" counts places after the removal:
            // moving 0 to 2 in A, B, C gives B, C, A.
            const auto moved = modules[static_cast<size_t> (from)];
            modules.erase (modules.begin() + from);
            modules.insert (modules.begin() + to, moved);
        });
}

Error ModuleGraphProcessor::loadModule (int index, const juce::ValueTree& state)
{
    return getModule (index).setState (state);
}
} // namespace kiv::common
