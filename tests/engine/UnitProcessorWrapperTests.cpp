/*
 * Runs one wrapped unit whose processor gives ones, so that the output level shows the bypass fade
 * directly. Edits, snapshot recalls and wires change the unit's parameters, and playing blocks
 * moves the morphs on. Part of a recall arrives through the message loop, which is why some tests
 * pump it before they look. Undo has to treat a recall or a randomization as one step and must not
 * set it off again.
 */
#include "core/parameters/ActiveParameter.h"
#include "engine/FactoryPatch.h"
#include "modulations/control/Description.h"
#include "support/AllocationGuard.h"
#include "support/Pump.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace kiv::test
{
namespace
{
using namespace common;

// The constant file stands for the id "source", the name that the states and the list of stored
// ids use.
const juce::Identifier level { "level" }, place { "place" }, active { "active" }, zoom { "zoom" }, file { "source" },
    label { "label" };

/** Gives ones, whatever comes in. */
struct Probe final : ModuleProcessor
{
    void process (IOBlocks buffers, juce::MidiBuffer&) override { buffers.outputs[0].fill (1.0f); }
    void reset() override { ++resets; }

    int resets = 0;
};

ModuleDescription describeProbe()
{
    const auto makeParameters = []
    {
        ParameterLayout layout;
        auto& gain = layout.add<PercentTrait<ModulatedParameter>> (level, "Level", "", 0.5f, 0.0f);
        auto& placement = layout.add<PercentTrait<ModulatedParameter>> (place, "Place", "", 0.5f, 0.0f);
        layout.add<ActiveParameter> (active, "Active", "", true).link (&gain, &placement, nullptr);
        return layout;
    };

    // The zoom property is kept out of snapshots. Eight inputs make the creation throw, which
    // plays the part of running out of memory.
    return {
        .identifier = "Probe",
        .makeParameters = makeParameters,
        .makeProperties = [] { return Properties { { zoom, 1 }, { file, "" }, { label, "" } }; },
        .excludedIdentifiers = { zoom },
        .isBusesLayoutSupported = hasMatchingChannels,
        .createProcessor = [] (ProcessorSettings settings, Document&, const juce::File&)
        { return settings.numInputs < 8 ? std::make_unique<Probe>() : throw std::bad_alloc(); },
    };
}

// The first slot names a parameter that the unit does not have. The second leaves out the active
// switch and the properties.
constexpr auto factoryPatch = R"(<KIVTools><units><Probe><snapshots>
    <snapshot_0><PARAM id="level" value="1"/><PARAM id="place" value="0.9"/><PARAM id="active" value="1"/>
        <PARAM id="gone" value="1"/><DATA id="source" value="a.wav"/><DATA id="label" value="first"/></snapshot_0>
    <snapshot_1><PARAM id="level" value="0.2"/><PARAM id="place" value="0.1"/></snapshot_1>
    </snapshots></Probe></units></KIVTools>)";

struct Unit : testing::Test, Rig
{
    // The morph time of 0.1 seconds is 4800 samples at 48000 Hz, or 75 blocks of 64.
    static constexpr int morphBlocks = 75;

    Unit()
    {
        set (processor, mainIds::morphTime, 0.1f);
        unit.prepareWith ({ 48000.0f, 1, 1 });
        unit.setState (juce::ValueTree ("Probe"));
    }

    // Called while the unit member is being initialized, so that the factory slots are in place
    // before the wrapper is constructed.
    Globals& withFactorySnapshots()
    {
        processor.globals.factorySnapshots = collectSnapshots (juce::ValueTree::fromXml (factoryPatch));
        return processor.globals;
    }

    /** Plays silence, or the input for as long as it lasts. */
    Samples play (int numBlocks = morphBlocks + 5, const Samples& input = {})
    {
        Samples output;
        juce::MidiBuffer midi;

        for (auto count = 0; count < numBlocks; ++count)
        {
            std::array<Block, 1> block {};
            const auto start = static_cast<std::size_t> (count * blockSize);

            for (std::size_t i = 0; i < block[0].size() && start + i < input.size(); ++i)
                block[0][i] = input[start + i];

            {
                const AllocationGuard guard;
                // The modulation graph runs before the unit, so that wires act on the same block.
                processor.modulationGraph.process (IOBlocks::inPlace (block), midi);
                unit.process (IOBlocks::inPlace (block), midi);
            }
            output.insert (output.end(), block[0].begin(), block[0].end());
        }

        return output;
    }

    void edit (const juce::Identifier& id, float value)
    {
        // Starts a transaction of its own, so that one undo takes back this edit alone.
        undoManager.beginNewTransaction();
        set (unit, id, value);
    }

    // The parameter counts slots from 1, with 0 for none, and the controller from 0, with -1 for
    // none. No ramp may be left, so play a morph to its end first.
    void expectShowing (int number, float expectedLevel)
    {
        EXPECT_EQ (get (unit, unitIds::snapshot), static_cast<float> (number));
        EXPECT_EQ (controller.currentSnapshot, number - 1);
        EXPECT_EQ (controller.activeRamps, 0);
        EXPECT_FLOAT_EQ (get (unit, level), expectedLevel);
    }

    UnitProcessorWrapper unit { describeProbe(), withFactorySnapshots(), processor.fileManager,
                                processor.modulationGraph };
    // Both references point into the unit, so they have to be declared after it.
    UnitDocument& document = unit.getDocument();
    UnitSnapshotController& controller = unit.getSnapshotController();
};

TEST_F (Unit, FadesInAndOutOfBypassInTwentyMillisecondsWithoutOvershoot)
{
    // The fade takes 960 samples at 48000 Hz, so the 480th sample is halfway.
    EXPECT_NEAR (play (20)[479], 0.5f, 0.005f);

    edit (unitIds::bypass, 1.0f);
    const auto fadeOut = play (20);
    // One step of the fade is 1 / 960, about 0.001, so the tolerance pins down the exact sample.
    EXPECT_NEAR (fadeOut[63], 1.0f - 65.0f / 960.0f, 1.0e-5f);
    EXPECT_EQ (fadeOut[960], 0.0f);
    EXPECT_EQ (getProcessor<Probe> (unit).resets, 0);

    unit.prepareWith ({ 8000.0f, 1, 1 });
    // Preparing again while bypassed must stay silent from the first sample, without another fade.
    EXPECT_EQ (peak (play (2)), 0.0f);

    edit (unitIds::bypass, 0.0f);
    const auto fadeIn = play (5);
    EXPECT_EQ (peak (fadeIn), 1.0f);
    // At 8000 Hz the fade has 160 samples. The limit allows one percent over an even step.
    EXPECT_LT (largestStep (fadeIn), 1.01f / 160.0f);
    EXPECT_EQ (getProcessor<Probe> (unit).resets, 1);
}

TEST_F (Unit, PassesAudioThroughWithoutMemoryOrWithALayoutThatItRefuses)
{
    const auto input = generate (sine (440.0, 0.5f), 2 * blockSize);

    // With eight inputs the creation throws; two inputs and eight outputs do not match. Either way
    // there is no processor, and the input comes out unchanged.
    for (const auto numInputs : { 8, 2 })
    {
        unit.prepareWith ({ 48000.0f, numInputs, 8 });
        EXPECT_EQ (unit.getModuleProcessor(), nullptr);
        EXPECT_EQ (play (2, input), input);
    }
}

TEST_F (Unit, MorphsToASnapshotOverTheMorphTimeUntilAParameterIsEdited)
{
    controller.loadSnapshot (0);
    EXPECT_EQ (undoManager.getUndoDescription(), "load Snapshot 1");

    // 38 of 75 blocks take the level about halfway from 0.5 to 1. Its ramp and that of the place
    // are the two under way.
    play (1 + morphBlocks / 2);
    EXPECT_NEAR (get (unit, level), 0.75f, 0.01f);
    EXPECT_EQ (controller.activeRamps, 2);

    play();
    expectShowing (1, 1.0f);
    EXPECT_EQ (document.getProperty (label), "first");
    // The slot names a.wav, but this recall leaves the property empty.
    EXPECT_EQ (document.getProperty (file), "");

    // Bypass is not part of a snapshot, so editing it keeps the selection. Editing the level
    // clears it.
    edit (unitIds::bypass, 1.0f);
    expectShowing (1, 1.0f);

    edit (level, 0.3f);
    play();
    expectShowing (0, 0.3f);

    set (processor, mainIds::morphTime, 0.0f);
    controller.loadSnapshot (0);
    play (2);
    expectShowing (1, 1.0f);
}

TEST_F (Unit, AVoiceThatASnapshotSwitchesOnFadesInOnTheSpot)
{
    edit (active, 0.0f);
    controller.loadSnapshot (0);
    play (3);
    // The place has its new value after three blocks, while the level is still close to silence.
    EXPECT_FLOAT_EQ (get (unit, place), 0.9f);
    EXPECT_LT (get (unit, level), 0.01f);
}

TEST_F (Unit, ARecallIsOneUndoStepAndUndoingItRecallsNothing)
{
    controller.loadSnapshot (1);
    play();
    controller.loadSnapshot (0);
    play();

    // Were the slot recalled again, it would now be heard.
    auto slot = juce::ValueTree::fromXml ("<snapshot_1><PARAM id='level' value='0.7'/></snapshot_1>");
    // Added without the undo manager, so it makes no step of its own. Its 0.7 differs from the 0.2
    // expected after the undo.
    document.getState().getChildWithName (unitIds::snapshots).appendChild (slot, nullptr);

    for (auto round = 0; round < 2; ++round)
    {
        undoManager.undo();
        play();
        // Gives a recall that was put off to the message loop the time to show itself.
        pumpFor (std::chrono::milliseconds (50));
        expectShowing (2, 0.2f);
        EXPECT_EQ (document.getProperty (label), "");

        undoManager.redo();
        play();
        expectShowing (1, 1.0f);
        EXPECT_EQ (document.getProperty (label), "first");
    }

    controller.loadSnapshot (1);
    // Only 20 of the 75 blocks, so the undo arrives in the middle of the morph and has to end it.
    play (20);
    undoManager.undo();
    play();
    expectShowing (1, 1.0f);

    edit (level, 0.4f);
    expectShowing (0, 0.4f);
}

TEST_F (Unit, StoresWhatIsNeitherLockedNorExcludedAndUndoBringsTheOldSlotBack)
{
    edit (level, 0.6f);
    document.getParameter (place).getLockValue() = true;
    controller.writeSnapshot (0);
    play();
    expectShowing (1, 0.6f);

    juce::StringArray ids;

    for (const auto& entry : document.getState().getChildWithName (unitIds::snapshots).getChildWithName ("snapshot_0"))
        ids.add (entry["id"]);

    // The place is missing because it is locked, and the zoom because it is excluded.
    EXPECT_EQ (ids.joinIntoString (" "), "active level label source");

    edit (level, 0.3f);
    controller.writeSnapshot (0);
    // Takes back only the overwriting of the slot, so loading it gives 0.6 again and not 0.3.
    undoManager.undo();
    controller.loadSnapshot (0);
    play();
    expectShowing (1, 0.6f);

    controller.clearSnapshot (0);
    EXPECT_FALSE (document.hasStoredSnapshot (0));
    expectShowing (0, 0.6f);

    // With the stored slot gone, the factory slot is loaded and the level goes to 1. The locked
    // place stays at 0.5, although that slot holds 0.9.
    controller.loadSnapshot (0);
    play();
    expectShowing (1, 1.0f);
    EXPECT_EQ (get (unit, place), 0.5f);
}

TEST_F (Unit, IgnoresForeignSlotsAndSlotsOutOfRange)
{
    ASSERT_EQ (
        unit.setState (juce::ValueTree::fromXml (
            "<Probe><snapshots><snapshot_8><PARAM id='level' value='1'/></snapshot_8>"
            "<snapshot_2><PARAM/><DATA id='other'/><PARAM id='level' value='nan'/></snapshot_2></snapshots></Probe>")),
        Error());

    // The slots run from 0 to 7, so both indices lie just outside and must change nothing.
    for (const auto index : { -1, 8 })
    {
        controller.loadSnapshot (index);
        controller.writeSnapshot (index);
        controller.clearSnapshot (index);
    }

    play();
    expectShowing (0, 0.5f);

    // Entries with a missing or unknown id are passed over, and a value that is not a number is
    // recalled as 0.
    controller.loadSnapshot (2);
    play();
    expectShowing (3, 0.0f);
}

TEST_F (Unit, AWireRecallsTheSnapshotThatItHasReachedOutsideTheUndoHistory)
{
    // The control gives a half, so this stops just short of the second slot.
    wire (addSource (control::description.identifier, { { control::ids::amp, 1.0f } }), unit, unitIds::snapshot,
          2.0f * 1.9f / 8.0f);
    // Emptied after the wiring, so that anything found in the history at the end would come from
    // the recall.
    undoManager.clearUndoHistory();

    // Half of the wire's scale is 1.9 / 8, which is past the first slot but short of the second,
    // so the first is recalled.
    play (750);
    EXPECT_EQ (get (unit, level), 1.0f);
    // The parameters follow in the audio processing, the properties only once the message loop has
    // run.
    EXPECT_TRUE (pumpUntil ([this] { return document.getProperty (label) == "first"; }));
    EXPECT_FALSE (undoManager.canUndo());
}

TEST_F (Unit, TheSelectionReadsAsAPlainRangeOfWholeNumbers)
{
    const auto& selection = document.getParameter (unitIds::snapshot);
    const std::pair<float, const char*> texts[] {
        { 3.78f, "4.00" }, { 3.2f, "3.00" }, { 0.4f, "0.00" }, { 8.0f, "8.00" }
    };

    // Numbers are divided by the 8 slots to give the parameter's range of 0 to 1. The text rounds
    // to the nearest whole slot, so 3.78 reads as 4.00.
    for (const auto& [number, text] : texts)
        EXPECT_EQ (selection.getText (number / UnitDocument::numSnapshots, 100), text) << number;

    EXPECT_EQ (selection.getValueForText ("5"), 5.0f / UnitDocument::numSnapshots);
}

TEST_F (Unit, ALoadKeepsTheSelectionAndTheStateThatWasSavedWithIt)
{
    unit.setState (juce::ValueTree::fromXml ("<Probe><PARAM id='snapshot' value='1'/><PARAM id='level' "
                                             "value='1'/><DATA id='label' value='later'/></Probe>"));
    play();
    pumpFor (std::chrono::milliseconds (80));

    expectShowing (1, 1.0f);
    // The first factory slot would set "first", so "later" shows that loading the selection did
    // not recall it.
    EXPECT_EQ (document.getProperty (label), "later");
}

TEST_F (Unit, RandomizesOncePerPressAndUndoesWithoutRandomizingAgain)
{
    controller.loadSnapshot (1);
    play();
    document.getParameter (place).getLockValue() = true;

    edit (unitIds::randomize, 1.0f);
    play();
    const auto randomized = get (unit, level);
    EXPECT_NE (randomized, 0.2f);
    EXPECT_NEAR (randomized, 0.2f, 0.25f);
    EXPECT_FLOAT_EQ (get (unit, place), 0.1f);
    EXPECT_EQ (document.getParameter (active).getValue(), 1.0f);

    // The value is still 1 here and goes back to 0 below. Neither holding nor releasing it may
    // randomize again.
    play();
    // Uses set, not edit, so that press and release stay in one transaction and a single undo gets
    // back to the second snapshot.
    set (unit, unitIds::randomize, 0.0f);
    play();
    expectShowing (0, randomized);

    undoManager.undo();
    play();
    expectShowing (2, 0.2f);

    undoManager.redo();
    play();
    expectShowing (0, randomized);
}

TEST_F (Unit, AWireRandomizesOnItsRisingEdge)
{
    // A scale of 0 keeps the wire silent at first. Raising it to 1 gives the rising edge.
    auto& link = wire (addSource (control::description.identifier, { { control::ids::amp, 1.0f } }), unit,
                       unitIds::randomize, 0.0f);
    play();
    EXPECT_EQ (get (unit, level), 0.5f);

    link.scale = 1.0f;
    play();
    const auto randomized = get (unit, level);
    EXPECT_NE (randomized, 0.5f);

    // The wire stays high, so without a new edge the level must not change again.
    play();
    EXPECT_EQ (get (unit, level), randomized);
}
} // namespace
} // namespace kiv::test
