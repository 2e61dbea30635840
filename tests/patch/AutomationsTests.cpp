/*
 * Checks how parameters of a patch are tied to the numbered automation slots that the host sees.
 * The fixture is both the plugin rig and a listener on slot 1, and writes down what the host would
 * hear. A move by the host goes from the slot through played blocks to the sound, and by way of
 * pending messages to the patch tree. A move by the user goes the other way and comes with a
 * gesture.
 */
#include "core/Identifiers.h"
#include "support/PluginRig.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

namespace kiv::test
{
using namespace common;

namespace
{
int getSlotNumber (const MappableParameter& parameter)
{
    // Slots count from 1, which leaves 0 to mean that the parameter has none.
    const auto* slot = parameter.getAutomationParameter();
    return slot != nullptr ? slot->getSlotNumber() : 0;
}

struct HostAutomation : testing::Test, PluginRig, juce::AudioProcessorParameter::Listener
{
    HostAutomation() { slot.FloatParameter::addListener (this); }
    // The listener has to go before the rig, a base class that owns the slot, is destroyed.
    ~HostAutomation() override { slot.FloatParameter::removeListener (this); }

    // Each entry ends with a space, so a whole exchange can be compared as one string such as
    // "begin 1.0 end ".
    void parameterValueChanged (int, float value) override { hostHeard << juce::String (value, 1) << " "; }
    void parameterGestureChanged (int, bool starting) override { hostHeard << (starting ? "begin " : "end "); }

    Automations& bank = processor.automationBank;
    AutomationParameter& slot = *bank.getSlot (1);
    Document& unit = addUnit ("KIVGain");
    FloatParameter& level = unit.getParameter ("gain");
    FloatParameter& muffle = unit.getParameter ("muffle");
    juce::String hostHeard;
};
} // namespace

TEST_F (HostAutomation, TheHostMovesTheSoundAndHearsOnlyTheUsersMoves)
{
    level.getNode().requestAutomation();
    // Assigning a slot passes the parameter's current value to the host. The exchange also empties
    // the record, so later checks see only new entries.
    EXPECT_EQ (std::exchange (hostHeard, {}), "1.0 ");

    slot.setValue (level.convertTo0to1 (-20.0f));

    for (int block = 0; block < 3; ++block)
    {
        playInBlocks (processor, Samples (blockSize), { blockSize });
        pumpPending();
    }

    // -20 dB is a factor of 0.1.
    EXPECT_NEAR (settle(), 0.1f, 0.002f);
    EXPECT_TRUE (pumpUntil ([&] { return std::abs (double (level.getNode().tree[attributes::value]) + 20.0) < 0.01; }));
    // The host is not told of the move that it made itself.
    EXPECT_EQ (hostHeard, "");

    level.setRealValueAsGesture (0.0f);
    EXPECT_EQ (hostHeard, "begin 1.0 end ");
}

TEST_F (HostAutomation, AHostMoveGlidesForTheWholeHold)
{
    level.getNode().requestAutomation();

    // Smoothing this slow is still on its way when the half-second hold ends.
    level.setControlRate (1.0e6f);
    slot.setValue (level.convertTo0to1 (-20.0f));

    // The hold lasts 8388608 units, and a block of 64 samples at 48 kHz takes 22369 of them.
    constexpr int blocksHeld = 376;
    // 375 blocks make 8388375 units, 233 short of the hold, so block 376 is the last that begins
    // inside it. The next block finds the hold over and takes the target at once.
    playInBlocks (processor, Samples (blocksHeld * blockSize), { blockSize });
    EXPECT_GT (std::abs (level.getSmoothedValue() - slot.getValue()), 0.01f);

    playInBlocks (processor, Samples (blockSize), { blockSize });
    EXPECT_EQ (level.getSmoothedValue(), slot.getValue());
}

TEST_F (HostAutomation, SlotsAreHandedOutInTurnUntilNoneIsLeft)
{
    // Uses slot 1 and gives it back, so the search for the next free slot starts from 2.
    level.getNode().requestAutomation();
    level.getNode().removeAutomation (true);
    EXPECT_EQ (getSlotNumber (level), 0);

    // The loop needs a unit with at least numSlots parameters, since it indexes them without a
    // check.
    const auto& many = addUnit ("KIVTime").getParameters();

    for (int i = 0; i < Automations::numSlots; ++i)
    {
        many[std::size_t (i)]->getNode().requestAutomation();
        // The numbers run from 2 to numSlots and then wrap round: the last i gives numSlots %
        // numSlots + 1 = 1.
        EXPECT_EQ (getSlotNumber (*many[std::size_t (i)]), (i + 1) % Automations::numSlots + 1);
    }

    level.getNode().requestAutomation();
    EXPECT_FALSE (level.isMapped());
    EXPECT_EQ (user.takeTitles(), "No free automation slot");

    // Removing the unit that holds all the slots frees them. The turn goes on after slot 1, the
    // last one handed out, and so comes to 2.
    processor.unitGraph.getModules().removeModule (1);
    level.getNode().requestAutomation();
    EXPECT_EQ (getSlotNumber (level), 2);
}

TEST_F (HostAutomation, ASlotThatIsTakenOrOutOfRangeLeavesTheParameterUnassigned)
{
    level.getNode().setAutomation (1);

    for (const auto number : { 1, 0, -1, 65 })
    {
        // Each attempt starts from a valid slot, so the check shows that a refused number also
        // takes away the slot held before.
        muffle.getNode().setAutomation (2);
        muffle.getNode().setAutomation (number);
        EXPECT_FALSE (muffle.isMapped() || muffle.getNode().tree.hasProperty (attributes::automation)) << number;
    }

    EXPECT_EQ (getSlotNumber (level), 1);
}

TEST_F (HostAutomation, ANewPatchGetsTheSlotsThatTheOldOneHeld)
{
    level.getNode().setAutomation (1);
    processor.document.getParameter (mainIds::morphTime).getNode().setAutomation (2);

    // The new patch claims slots 1 and 2 while the old one still holds them. Both muffle and echo
    // ask for slot 2, and the first in order gets it.
    ASSERT_EQ (processor.setState (juce::ValueTree::fromXml (R"(
        <KIVTools>
          <input><PARAM id="gain" value="12" automation="1"/></input>
          <units><KIVGain>
            <PARAM id="muffle" value="0.25" automation="2"/><PARAM id="echo" automation="2"/>
          </KIVGain></units>
          <PARAM id="automation_3" automation="3"/>
        </KIVTools>)")),
               Error());

    juce::StringArray assigned;
    bank.forEachMappedParameter ([&] (MappableParameter& parameter) { assigned.add (parameter.paramID); });
    EXPECT_EQ (assigned.joinIntoString (" "), "gain muffle");
    // A gain of 12 is the top of its range, which the slot holds as 1.
    EXPECT_EQ (slot.getValue(), 1.0f);
    EXPECT_EQ (bank.getSlot (2)->getValue(), 0.25f);
    EXPECT_FALSE (processor.document.isModified());
}
} // namespace kiv::test
