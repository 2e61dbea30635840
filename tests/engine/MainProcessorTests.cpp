/*
 * Tests the whole processor through a rig: channel routing, saving and loading of patches, the
 * undo history, messages to the host and the randomize button. Patches go in as XML text through
 * load() or as state trees. Results are read from rendered audio, parameter values and the saved
 * state, whose text serves to compare before and after. Randomizing shows only once settle() has
 * let blocks run.
 */
#include "core/BuildInfo.h"
#include "modulations/control/Description.h"
#include "support/Pump.h"
#include "support/Rig.h"
#include "units/gain/Description.h"

#include <gmock/gmock.h>

namespace kiv::test
{
namespace
{
using namespace common;

struct MainProcessorTest : testing::Test, Rig
{
    Error load (const juce::String& contents, const juce::String& attributes = {})
    {
        return processor.setState (
            juce::ValueTree::fromXml ("<KIVTools " + attributes + ">" + contents + "</KIVTools>"));
    }

    float getUnitValue (int index, const juce::Identifier& id)
    {
        return get (processor.unitGraph.getModule (index), id);
    }
};

TEST_F (MainProcessorTest, AnEmptyPatchPassesItsInputBitForBit)
{
    // At a level of 2 the noise goes past full scale, so clipping would show, and two different
    // noises would reveal swapped or mixed channels.
    const Audio input { generate (noise (2.0f, 1), 640), generate (noise (2.0f, 2), 640) };
    EXPECT_EQ (render (input), input);
    EXPECT_FALSE (processor.document.isModified());
    EXPECT_FALSE (undoManager.canUndo());
}

TEST_F (MainProcessorTest, MixesItsInputsToItsOutputsUnscaled)
{
    // The inputs carry 1, 2 and 3. Spare inputs wrap round and add up: three into two give 1 + 3 =
    // 4 and 2. Spare outputs repeat the inputs, so two into four give 1, 2, 1, 2. No input gives
    // silence, and having no output is allowed.
    const std::vector<std::pair<int, Samples>> cases { { 1, { 1, 1 } }, { 2, { 3 } },    { 2, { 1, 2, 1, 2 } },
                                                       { 3, { 4, 2 } }, { 0, { 0, 0 } }, { 2, {} } };

    for (const auto& [numInputs, expected] : cases)
    {
        prepare (48000.0, numInputs, static_cast<int> (expected.size()));
        Samples lastSamples;

        for (const auto& channel : render (Audio { Samples (128, 1.0f), Samples (128, 2.0f), Samples (128, 3.0f) }))
            lastSamples.push_back (channel.back());

        EXPECT_EQ (lastSamples, expected) << numInputs;
    }
}

TEST_F (MainProcessorTest, ASampleThatIsNotFiniteDoesNotStayInAFeedbackLoop)
{
    addUnit (gain::ids::type, { { gain::ids::gain, -6.0f }, { gain::ids::distance, 1.0f } });
    settle();
    render (impulse (std::numeric_limits<float>::quiet_NaN()), 0.01);
    render (impulse (std::numeric_limits<float>::infinity()), 0.01);
    // A NaN left in the loop would spread to the later output, and then this comparison would be
    // false.
    EXPECT_GT (rms (render (sine (440.0), 0.1)[0]), 0.2f);
}

TEST_F (MainProcessorTest, ASavedPatchSoundsTheSameInAnotherProcessor)
{
    auto& unit = addUnit (gain::ids::type, { { gain::ids::gain, -9.0f }, { gain::ids::distance, 0.4f } });
    wire (addSource (control::description.identifier, { { control::ids::amp, -0.3f } }), unit, gain::ids::trim, 0.5f);
    set (processor.inputStage, stageIds::gain, 3.0f);
    set (processor, mainIds::morphTime, 7.0f);

    Rig other;
    ASSERT_EQ (other.processor.setState (juce::ValueTree::fromXml (processor.getState().toXmlString())), Error());
    EXPECT_NEAR (other.processor.globals.morphTime, 7.0f, 1.0e-4f);

    // The comparison relies on both calls of noise() giving the same signal. The level check keeps
    // two silent outputs from passing as equal.
    const auto here = render (noise(), 0.3)[0], there = other.render (noise(), 0.3)[0];
    EXPECT_GT (rms (here), 0.01f);
    EXPECT_THAT (there, testing::Pointwise (testing::FloatNear (1.0e-4f), here));
}

TEST_F (MainProcessorTest, MissingSectionsLoadAsDefaultsAndTheHistoryIsCleared)
{
    addUnit (gain::ids::type);
    set (processor.inputStage, stageIds::gain, -12.0f);

    ASSERT_EQ (load (""), Error());
    EXPECT_EQ (processor.unitGraph.getModules().size(), 0);
    EXPECT_EQ (get (processor.inputStage, stageIds::gain), 0.0f);
    EXPECT_FALSE (undoManager.canUndo());
    EXPECT_FALSE (processor.document.isModified());

    addUnit (gain::ids::type);
    EXPECT_TRUE (processor.document.isModified());
}

TEST_F (MainProcessorTest, ARefusedPatchChangesNothing)
{
    addUnit (gain::ids::type);
    const auto before = processor.getState().toXmlString();

    // A required version that is too high and a foreign root are both refused, and the state must
    // come out of it unchanged.
    EXPECT_TRUE (load ("", "minVersion='9.0.0'"));
    EXPECT_TRUE (processor.setState (juce::ValueTree ("Other")));
    EXPECT_EQ (processor.getState().toXmlString(), before);
    EXPECT_FALSE (processor.isSuspended());
}

TEST_F (MainProcessorTest, AfterAFailedSectionWhatPlaysIsWhatIsSaved)
{
    addUnit (gain::ids::type);

    // The input section loads, the units section fails on the unknown type. As the checks below
    // show, the new gain of -6 stays, the old unit remains, and morph_time is at 1 instead of 5.
    const auto error = load (
        "<PARAM id='morph_time' value='5'/><input><PARAM id='gain' value='-6'/></input><units><KIVNothing/></units>");
    ASSERT_TRUE (error);
    const auto address = juce::String::fromUTF8 (BuildInfo::supportAddress);
    EXPECT_EQ (*error,
               "Units: module not found: KIVNothing"
                   + (address.isEmpty() ? "" : ". Please report to <" + address + "> including the loaded file."));
    // Unlike a load that succeeds, a failed one keeps the history.
    EXPECT_TRUE (undoManager.canUndo());
    EXPECT_FALSE (processor.isSuspended());

    set (processor.outputStage, stageIds::gain, -3.0f);

    Rig other;
    ASSERT_EQ (other.processor.setState (processor.getState().createCopy()), Error());
    EXPECT_NEAR (get (other.processor.inputStage, stageIds::gain), -6.0f, 0.001f);
    EXPECT_NEAR (get (other.processor.outputStage, stageIds::gain), -3.0f, 0.001f);
    EXPECT_EQ (get (other.processor, mainIds::morphTime), 1.0f);
    EXPECT_EQ (other.processor.unitGraph.getModules().size(), 1);
}

TEST_F (MainProcessorTest, TellsTheHostOfEachLoadAndEachEdit)
{
    struct Host : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            // The flag is a bool, so each call adds 1 or 0 and calls about other changes do not
            // count.
            count += details.nonParameterStateChanged;
        }

        int count = 0;
    } host;

    processor.addListener (&host);
    ASSERT_EQ (load (""), Error());
    pumpPending();
    EXPECT_EQ (host.count, 1);

    addUnit (gain::ids::type);
    EXPECT_TRUE (pumpUntil ([&] { return host.count == 2; }));
    // The host object dies at the end of the test, before the fixture's processor, so it has to be
    // removed.
    processor.removeListener (&host);
}

TEST_F (MainProcessorTest, RandomizeMovesWhatIsNotLockedAsOneUndoStep)
{
    // A short morph lets the new values arrive within settle().
    set (processor, mainIds::morphTime, 0.02f);
    auto& unit = addUnit (gain::ids::type);
    auto& lockedUnit = addUnit (gain::ids::type);
    auto& source = addSource (control::description.identifier);
    // One lock covers a single parameter, the next a whole unit; bypass has to stay as it is
    // without a lock.
    unit.getDocument().getParameter (gain::ids::muffle).getLockValue() = true;
    lockedUnit.getDocument().toggleLocked ("unit");
    const auto before = processor.getState().toXmlString();

    // The press is over before the next block begins.
    undoManager.beginNewTransaction();
    set (processor, { { mainIds::randomize, 1.0f }, { mainIds::randomize, 0.0f } });
    settle();

    EXPECT_NE (get (unit, gain::ids::trim), 0.0f);
    EXPECT_NE (get (source, control::ids::amp), 0.0f);
    EXPECT_EQ (get (unit, gain::ids::muffle), 0.0f);
    EXPECT_EQ (get (unit, unitIds::bypass), 0.0f);
    EXPECT_EQ (get (lockedUnit, gain::ids::trim), 0.0f);
    const auto after = processor.getState().toXmlString();

    undoManager.undo();
    settle();
    EXPECT_EQ (processor.getState().toXmlString(), before);

    undoManager.redo();
    settle();
    EXPECT_EQ (processor.getState().toXmlString(), after);
}

TEST_F (MainProcessorTest, ANoteMappedToRandomizePressesIt)
{
    auto& unit = addUnit (gain::ids::type);
    processor.document.getParameter (mainIds::randomize).getNode().setMidiMapping ("1/note:60");

    // A velocity as low as 0.1 must press the button, too, and the note ends 64 samples later.
    midiIn.addEvent (juce::MidiMessage::noteOn (1, 60, 0.1f), 0);
    midiIn.addEvent (juce::MidiMessage::noteOff (1, 60), 64);
    settle();
    EXPECT_NE (get (unit, gain::ids::trim), 0.0f);
}

TEST_F (MainProcessorTest, APatchSavedWithRandomizeOnLoadsUnscrambled)
{
    // The test renders nothing between this press and the load. Neither the press nor the saved
    // value of 1, in the main part and in the unit, may randomize the loaded patch.
    set (processor, mainIds::randomize, 1.0f);
    set (processor, mainIds::randomize, 0.0f);

    const juce::String on = "<PARAM id='randomize' value='1'/>";
    ASSERT_EQ (load (on + "<units><KIVGain>" + on + "</KIVGain></units>"), Error());
    settle();
    EXPECT_EQ (getUnitValue (0, gain::ids::trim), 0.0f);
}
} // namespace
} // namespace kiv::test
