/*
 * Plays MIDI messages into a rig and checks how mapped parameters, feedback, undo and learning
 * respond. A control is named by a key made of its channel and kind, such as "1/cc:7", "3/pitch"
 * or "2/note:60", and drives at most one parameter. The fixture listens to the bank and notes each
 * start and end of learning. Messages take effect only when audio is rendered, so play queues them
 * and then renders.
 */
#include "core/Identifiers.h"
#include "support/Pump.h"
#include "support/Rig.h"
#include "units/gain/Description.h"

#include <gtest/gtest.h>

namespace kiv::test
{
using namespace common;
using Message = juce::MidiMessage;

namespace
{
struct MidiMapping : testing::Test, MidiControls::LearnListener
{
    MidiMapping() { bank.addLearnListener (this); }
    ~MidiMapping() override { bank.removeLearnListener (this); }

    // A start is noted as "+" and an end as "-", each with the parameter's name, so one string
    // shows the order of events.
    void learningStarted (MidiControls::Learner& learner) override { heard += "+" + learner.getParameter().paramID; }
    void learningFinished (MappableParameter& parameter) override { heard += "-" + parameter.paramID; }

    void map (MappableParameter& parameter, const juce::String& key)
    {
        // Each mapping gets a transaction of its own, so a later undo does not take it back along
        // with another step.
        rig.undoManager.beginNewTransaction();
        parameter.getNode().setMidiMapping (key);
    }

    void play (std::initializer_list<Message> messages, double seconds = 0.6)
    {
        for (const auto& message : messages)
            rig.midiIn.addEvent (message, 0);

        rig.render (silence(), seconds);
    }

    static std::string getKey (const MappableParameter& parameter)
    {
        const auto* control = parameter.getMidiControl();
        return control != nullptr ? control->getKey().toStdString() : "";
    }

    Rig rig;
    MidiControls& bank = rig.processor.midiControls;
    Document& unit = rig.addUnit (gain::ids::type).getDocument();
    FloatParameter& muffle = unit.getParameter ("muffle");
    FloatParameter& echo = unit.getParameter ("echo");
    juce::String heard;
};
} // namespace

TEST_F (MidiMapping, EachKindOfMessageMovesOnlyItsOwnParameter)
{
    // The rows share one parameter and run in order. A message that must not be heard is therefore
    // expected to leave the value of the row before: controller 7 on channel 2 sends 0, but the
    // value stays at 1.
    const std::tuple<const char*, Message, float> cases[] = {
        { "1/cc:7", Message::controllerEvent (1, 7, 127), 1.0f },
        { "1/cc:7", Message::controllerEvent (2, 7, 0), 1.0f },
        { "1/cc:7", Message::noteOff (1, 7), 1.0f },
        { "16/cc:127", Message::controllerEvent (16, 127, 0), 0.0f },
        { "3/pitch", Message::pitchWheel (3, 8192), 8192.0f / 16383.0f },
        { "3/pitch", Message::pitchWheel (3, 16383), 1.0f },
        { "2/note:60", Message::noteOff (2, 60, 1.0f), 0.0f },
        { "2/note:60", Message::noteOn (2, 60, juce::uint8 (64)), 64.0f / 127.0f },
        { "2/note:60", Message::aftertouchChange (2, 60, 1), 64.0f / 127.0f },
        { "2/note:60", Message::noteOn (2, 60, juce::uint8 (0)), 0.0f }
    };

    for (const auto& [key, message, expected] : cases)
    {
        map (muffle, key);
        play ({ message });
        EXPECT_FLOAT_EQ (muffle.getValue(), expected) << key << " " << message.getDescription();
    }

    // A velocity of 1 out of 127 is enough to switch this parameter fully on.
    auto& bypass = unit.getParameter ("bypass");
    map (bypass, "1/note:0");
    play ({ Message::noteOn (1, 0, juce::uint8 (1)) });
    EXPECT_EQ (bypass.getValue(), 1.0f);
}

TEST_F (MidiMapping, AControllerIsHeardSmoothly)
{
    map (rig.processor.outputStage.getDocument().getParameter (stageIds::gain), "1/cc:7");
    // Renders once before the move, so the measured output starts from a settled level.
    rig.render (constant (0.5f), 0.2);

    rig.midiIn.addEvent (Message::controllerEvent (1, 7, 0), 100);
    const auto output = rig.render (constant (0.5f), 0.6)[0];
    EXPECT_NEAR (output.front(), 0.5f, 0.01f);
    EXPECT_LT (output.back(), 1.0e-5f);
    // A jump straight from 0.5 to 0 would be a step of 0.5, fifty times what is allowed here.
    EXPECT_LT (largestStep (output), 0.01f);
}

TEST_F (MidiMapping, FeedbackReportsEveryChangeButTheControllersOwn)
{
    const auto takeFeedback = [this]
    {
        std::vector<int> values;

        // Anything but controller 10 is noted as -1, so a stray message shows up in the comparison
        // and is not passed over.
        for (const auto event : rig.midiOut)
            values.push_back (event.getMessage().isControllerOfType (10) ? event.getMessage().getControllerValue()
                                                                         : -1);

        return values;
    };

    map (muffle, "1/cc:10");
    play ({});
    // A new mapping reports the parameter's present value, so the controller can take it over.
    EXPECT_EQ (takeFeedback(), std::vector { 0 });

    play ({ Message::controllerEvent (1, 10, 50), Message::noteOn (1, 1, 1.0f) }, 1.0);
    // The controller already knows the value that it sent, and the unmapped note is not passed on.
    EXPECT_EQ (takeFeedback(), std::vector<int>());

    muffle.setRealValueAsGesture (0.5f);
    muffle.setRealValueAsGesture (1.0f);
    play ({});
    // Two gestures before the next block give one message, with the last value: 1.0 becomes 127.
    EXPECT_EQ (takeFeedback(), std::vector { 127 });

    muffle.getNode().removeMidiMapping (true);
    muffle.setRealValueAsGesture (0.0f);
    play ({});
    EXPECT_EQ (takeFeedback(), std::vector<int>());
}

TEST_F (MidiMapping, AControlHasOneParameterAndAnUnknownKeyNone)
{
    map (muffle, "1/cc:7");
    map (echo, "1/cc:7");
    EXPECT_EQ (getKey (echo), "1/cc:7");
    // The control moves to echo, and muffle also loses the key stored in its tree.
    EXPECT_FALSE (muffle.isMapped() || muffle.getNode().tree.hasProperty (attributes::midi));

    for (const auto* key : { "", "0/cc:7", "17/cc:7", "1/cc:128", "1/cc:-1", "1/cc:07", "1/pitch:0", "nonsense" })
    {
        // Maps a valid key first, so the check shows that a bad one clears the mapping. "1/cc:07"
        // is refused too, because a key has just one spelling.
        map (echo, "1/cc:7");
        map (echo, key);
        EXPECT_FALSE (echo.isMapped()) << key;
    }

    int numFound = 0;
    bank.forEachControl ([&] (MidiControl& control) { numFound += bank.getControl (control.getKey()) == &control; });
    // Each of the 16 channels has 128 controllers, 128 notes and one pitch wheel, and looking up a
    // control's key must lead back to the same control.
    EXPECT_EQ (numFound, 16 * 257);
}

TEST_F (MidiMapping, MappingsComeBackWithAnUndoneRemovalAndWithThePatch)
{
    const auto countMapped = [this]
    {
        int count = 0;
        bank.forEachMappedParameter ([&] (auto&) { ++count; });
        return count;
    };

    map (muffle, "1/cc:7");
    map (rig.addSource ("KIVControl").getDocument().getParameter ("amp"), "1/pitch");
    map (rig.processor.document.getParameter (mainIds::morphTime), "1/note:1");
    // A copy keeps the three mappings as they are now, whatever happens to the live state
    // afterwards.
    const auto patch = rig.processor.getState().createCopy();

    rig.processor.unitGraph.getModules().removeModule (0);
    EXPECT_EQ (countMapped(), 2);
    rig.undoManager.undo();
    EXPECT_EQ (countMapped(), 3);

    // The patch is loaded while the old one still holds the same controls, so these have to be let
    // go before the new parameters can take them.
    ASSERT_EQ (rig.processor.setState (patch), Error());
    EXPECT_EQ (countMapped(), 3);
    play ({ Message::controllerEvent (1, 7, 127) });
    // Loading has built the units anew, so the parameter is looked up again and not reached
    // through the fixture's reference.
    EXPECT_EQ (Rig::get (rig.processor.unitGraph.getModule (0), "muffle"), 1.0f);
}

TEST_F (MidiMapping, ARemovedUnitLetsGoOfItsControlsWhileItsSnapshotsStillHearThem)
{
    // Until a control is disconnected the audio thread may drive its parameter, and the snapshots hear of the move.
    struct DriveAtDisconnection final : MappingTarget::Listener
    {
        DriveAtDisconnection (MidiControl& driven, Notifier& controller)
            : control (driven), heardController ({ &controller })
        {
        }

        void targetConnected (MappableParameter&) override {}

        void targetDisconnected (MappableParameter&) override
        {
            // Polls first, so that the flag checked at the end can only come from the move made
            // here.
            heardController.poll();
            control.drive (1.0f);
            heardTheLastMove = heardController.isRaised();
        }

        MidiControl& control;
        Notifier::ListenerBase heardController;
        bool heardTheLastMove = false;
    };

    auto& controller = rig.processor.unitGraph.getUnits().front()->getSnapshotController();
    map (muffle, "1/cc:2");
    DriveAtDisconnection watcher (bank.getCCControl (1, 2), controller);
    watcher.control.addListener (&watcher);

    rig.processor.unitGraph.getModules().removeModule (0);
    // The watcher lives on the stack, so it has to leave the control before the test ends.
    watcher.control.removeListener (&watcher);
    EXPECT_TRUE (watcher.heardTheLastMove);
    EXPECT_EQ (watcher.control.getConnectedParameter(), nullptr);
}

TEST_F (MidiMapping, LearningTakesTheLastControlFromItsOwnerInOneUndoStep)
{
    map (echo, "1/note:60");
    muffle.getNode().learnMidi();

    MidiControl* shown = nullptr;
    bank.getLearner()->onControlLearned = [&] (auto* control) { shown = control; };
    // Both messages are offered while learning, and the last one wins. That is note 60, which
    // still belongs to echo.
    play ({ Message::controllerEvent (2, 7, 1), Message::noteOn (1, 60, 1.0f) });
    // The learner reports what it heard through the message loop, so the callback has to be waited
    // for.
    EXPECT_TRUE (pumpUntil ([&] { return shown == echo.getMidiControl(); }));
    // While a learn is running, the note does not move the parameter that it is mapped to.
    EXPECT_EQ (echo.getValue(), 0.0f);

    bank.stopLearning();
    EXPECT_EQ (heard, "+muffle-muffle");
    // The mapping is written only when learning stops. Taking the note from echo and giving it to
    // muffle is one step, so a single undo restores both.
    EXPECT_EQ (getKey (muffle) + "," + getKey (echo), "1/note:60,");
    EXPECT_EQ (rig.undoManager.getUndoDescription(), "assign 'Muffle (KIV Gain)' to MIDI 'Ch: 1 / Note: 60'");

    rig.undoManager.undo();
    EXPECT_EQ (getKey (muffle) + "," + getKey (echo), ",1/note:60");
    rig.undoManager.redo();
    EXPECT_EQ (getKey (muffle) + "," + getKey (echo), "1/note:60,");
}

TEST_F (MidiMapping, ALearnThatIsReplacedResetOrOrphanedWritesNothing)
{
    echo.getNode().learnMidi();
    play ({ Message::pitchWheel (1, 0) });
    // Replaces a learn that has already heard the pitch wheel, and echo must not get that control.
    // Asking again for the same parameter still leaves it with the bank's learner.
    muffle.getNode().learnMidi();
    muffle.getNode().learnMidi();
    EXPECT_EQ (echo.getMidiLearner(), nullptr);
    EXPECT_EQ (muffle.getMidiLearner(), bank.getLearner());

    play ({ Message::pitchWheel (1, 0) });
    // Clears the control that was heard, so stopping has nothing to write.
    bank.getLearner()->setLearnedControl (nullptr);
    bank.stopLearning();
    EXPECT_FALSE (muffle.isMapped() || echo.isMapped());

    heard.clear();
    bank.removeLearnListener (this);
    echo.getNode().learnMidi();
    // Added while the learn is already running, the listener is still told of its start, as the
    // "+echo" below shows.
    bank.addLearnListener (this);
    play ({ Message::pitchWheel (1, 0) });
    // Removing the unit ends the learn of its parameter. The end is reported, but the pitch wheel
    // stays unconnected.
    rig.processor.unitGraph.getModules().removeModule (0);

    EXPECT_EQ (heard, "+echo-echo");
    EXPECT_EQ (bank.getLearner(), nullptr);
    EXPECT_EQ (bank.getPitchControl (1).getConnectedParameter(), nullptr);
}
} // namespace kiv::test
