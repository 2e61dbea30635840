#pragma once

#include "support/Gui.h"
#include "support/PluginRig.h"

namespace kiv::test
{
/** Makes the edits that a user can make, each chosen at random and each in a transaction of its own. Message thread. */
struct RandomUser
{
    RandomUser (plugin::Processor& playedProcessor, int seed) : processor (playedProcessor), random (seed) {}

    /** Inserts, moves, removes, sets, locks, wires, maps, stores, recalls or randomises. */
    void edit();

    /** Whether wires may reach the two parameters that move all of a unit's others, which no undo step takes back. */
    bool wiresTriggers = true;

    static constexpr int numControllers = 8;

    plugin::Processor& processor;
    juce::Random random;

private:
    template <typename List>
    auto pick (const List& list)
    {
        return list[static_cast<std::size_t> (random.nextInt (static_cast<int> (list.size())))];
    }

    void editList (common::ModuleGraphProcessor& graph);
    void editParameter (FloatParameter& parameter);
    void editWires (ModulatedParameter& parameter);
    void useSnapshots (common::UnitProcessorWrapper& unit);
    void press (FloatParameter& button);

    int nextSourceId = 100;
};

/** Every type of unit at its full load and every type of source, with wires, mappings and stored snapshots. */
void buildFullPatch (common::MainProcessor& processor);

/** The plug-in's editor, in a window. */
struct OpenEditor
{
    explicit OpenEditor (juce::AudioProcessor& processor);
    ~OpenEditor();

    void paint() const;

    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    const Window window;
};
} // namespace kiv::test
