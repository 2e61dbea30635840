/*
 * Edits the module lists of the unit and modulation documents and checks that the running graphs
 * follow. Insertions, moves and removals go in through the lists, while the results are read from
 * the graphs, a listener's log or rendered audio. Undo and redo have to carry the graphs along
 * just as direct edits do. The last tests cover loaded states and a processor that is not yet
 * prepared.
 */
#include "modulations/control/Description.h"
#include "support/Rig.h"
#include "units/gain/Description.h"

#include <gmock/gmock.h>

namespace kiv::test
{
namespace
{
using namespace common;
using testing::ElementsAre;

struct ModuleGraph : testing::Test, Rig
{
    // Takes the order from the processing graph, so that a graph left behind by an edit shows. The
    // trim serves as a unit's name; one inserted without a trim reads 0.
    std::vector<int> getTrims()
    {
        std::vector<int> trims;

        for (auto* unit : processor.unitGraph.getUnits())
            trims.push_back (juce::roundToInt (get (*unit, gain::ids::trim)));

        return trims;
    }

    ModulatedParameter& getTrim()
    {
        return processor.unitGraph.getModule (0).getDocument().getParameter<ModulatedParameter> (gain::ids::trim);
    }

    Error load (const juce::String& contents)
    {
        return processor.setState (juce::ValueTree::fromXml ("<KIVTools>" + contents + "</KIVTools>"));
    }

    GraphDocument::Modules& units = processor.unitGraph.getModules();
    GraphDocument::Modules& sources = processor.modulationGraph.getModules();
    const juce::Identifier controlType = control::description.identifier;
};

TEST_F (ModuleGraph, TheChainFollowsEditsAndTheirUndo)
{
    for (const auto trim : { 1.0f, 2.0f, 3.0f })
        addUnit (gain::ids::type, { { gain::ids::trim, trim } });

    units.moveModule (0, 2);
    EXPECT_EQ (undoManager.getUndoDescription(), "move module KIVGain");
    EXPECT_THAT (getTrims(), ElementsAre (2, 3, 1));

    // From 2, 3, 1 the removal leaves 2, 1 and the insertion gives 0, 2, 1. A modulation type in
    // the unit list and an index past the end change nothing and add no undo step, or the three
    // undos below would not get back to 1, 2, 3.
    units.removeModule (1);
    units.insertModule (0, gain::ids::type);
    units.insertModule (0, controlType);
    units.removeModule (7);
    EXPECT_THAT (getTrims(), ElementsAre (0, 2, 1));

    for (auto step = 0; step < 3; ++step)
        undoManager.undo();

    EXPECT_THAT (getTrims(), ElementsAre (1, 2, 3));

    while (undoManager.undo())
    {
    }
    EXPECT_THAT (getTrims(), ElementsAre());

    while (undoManager.redo())
    {
    }
    EXPECT_THAT (getTrims(), ElementsAre (0, 2, 1));
}

TEST_F (ModuleGraph, SourcesAreNumberedAndReplayedToANewListener)
{
    struct Log : ModuleGraphProcessor::Listener
    {
        void moduleAdded (int index, ModuleProcessorWrapper&) override { text << "+" << index; }
        void moduleRemoved (int index) override { text << "-" << index; }
        void moduleMoved (int from, int to) override { text << "," << from << ">" << to; }

        juce::String text;
    } log;

    auto& first = addSource (controlType);
    auto& second = addSource (controlType);
    // Adding the listener reports the two existing sources at once, which is the "+0+1" that opens
    // the log.
    processor.modulationGraph.addListener (&log);

    sources.insertModule (0, controlType, 7);
    // The list is now new, first, second. The move makes it new, second, first, and the removal
    // leaves second at 0 and first at 1.
    sources.moveModule (1, 2);
    sources.removeModule (0);
    processor.modulationGraph.removeListener (&log);

    EXPECT_EQ (log.text, "+0+1+0,1>2-0");
    EXPECT_EQ (second.getIndex(), 0);
    EXPECT_EQ (first.getIndex(), 1);
}

TEST_F (ModuleGraph, OneUndoBringsARemovedSourceBackWithItsWires)
{
    wire (addSource (controlType, { { control::ids::amp, -1.0f } }), addUnit (gain::ids::type), gain::ids::trim);

    const auto measureLevel = [this]
    {
        settle (1.0);
        return levelAt (render (sine (1000.0), 0.1)[0], 1000.0);
    };

    EXPECT_NEAR (measureLevel(), 0.004f, 0.001f);

    // The wire has to go with its source, since the level returns to about 1 without any edit to
    // the unit.
    sources.removeModule (0);
    EXPECT_NEAR (measureLevel(), 1.0f, 0.02f);

    undoManager.undo();
    EXPECT_NEAR (measureLevel(), 0.004f, 0.001f);

    undoManager.redo();
    EXPECT_EQ (getTrim().getNumLinks(), 0);
}

TEST_F (ModuleGraph, AWireFromAnUnknownSourceBindsToTheFirstOrIsSkipped)
{
    const juce::String chain =
        "<units><KIVGain><PARAM id='trim'><MODULATION source='9' scale='1'/></PARAM></KIVGain></units>";

    // Source 9 matches neither id, so the wire binds to the first source, 4. Without sources it is
    // dropped, and the load still succeeds.
    ASSERT_EQ (load ("<modulations><KIVControl id='4'/><KIVControl id='5'/></modulations>" + chain), Error());
    ASSERT_EQ (getTrim().getNumLinks(), 1);
    EXPECT_EQ (getTrim().getLinks()[0]->source.getId(), 4);

    ASSERT_EQ (load (chain), Error());
    EXPECT_EQ (getTrim().getNumLinks(), 0);
}

TEST_F (ModuleGraph, AUnitInsertedBeforeThePrepareGetsItsProcessorFromIt)
{
    MainProcessor unprepared (settings);
    unprepared.unitGraph.getModules().insertModule (0, gain::ids::type);
    EXPECT_EQ (unprepared.unitGraph.getModule (0).getModuleProcessor(), nullptr);

    unprepared.prepareToPlay (44100.0, 512);
    EXPECT_NE (unprepared.unitGraph.getModule (0).getModuleProcessor(), nullptr);
}
} // namespace
} // namespace kiv::test
