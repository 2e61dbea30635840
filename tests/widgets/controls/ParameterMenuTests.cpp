/*
 * Opens the context menu of a slider's parameter, compares its items and chooses from them to
 * lock, randomise, map and automate. The fixture switches off the global host flag before it
 * builds the slider, so tests that need a host turn it on themselves. A ticked item is read with a
 * trailing "[x]" but chosen by its bare text.
 */
#include "core/mapping/AutomationParameter.h"
#include "core/mapping/HostAutomation.h"
#include "widgets/ControlsFixture.h"

namespace kiv::test
{
using testing::ElementsAre;

namespace
{
struct ParameterMenuTest : ControlsFixture
{
    // The flag is global, so it goes back to its earlier value for the tests that follow.
    ~ParameterMenuTest() override { hostAutomationAvailable = hadHost; }

    std::vector<juce::String> readMenu()
    {
        rightClick (*slider);
        // The items are taken before the menus close, as they can be read only from an open menu.
        const auto items = getMenuItems();
        dismissMenus();
        return { items.begin(), items.end() };
    }

    void choose (const juce::String& item)
    {
        rightClick (*slider);
        // A failed assertion returns from this helper only, so the calling test runs on after it.
        ASSERT_TRUE (chooseMenuItem (item));
    }

    // Declared before the slider, so that the slider is already built without a host.
    const bool hadHost = hostAutomationAvailable.exchange (false);
    std::unique_ptr<Slider> slider = showSlider (mix);
};

/** Offers its items for every parameter, as a host's own menu. */
struct FakeHost final : juce::AudioProcessorEditorHostContext
{
    struct Menu final : juce::HostProvidedContextMenu
    {
        explicit Menu (juce::PopupMenu hostItems) : items (std::move (hostItems)) {}

        juce::PopupMenu getEquivalentPopupMenu() const override { return items; }
        void showNativeMenu (juce::Point<int>) const override {}

        juce::PopupMenu items;
    };

    std::unique_ptr<juce::HostProvidedContextMenu>
    getContextMenuForParameter (const juce::AudioProcessorParameter*) const override
    {
        // Each menu gets a copy of the items as they are at that moment, so items a test adds
        // later appear the next time a menu is opened.
        return std::make_unique<Menu> (items);
    }

    juce::PopupMenu items;
};
} // namespace

TEST_F (ParameterMenuTest, ItLocksAndRandomises)
{
    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Lock", "Learn MIDI"));

    choose ("Lock");
    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Locked [x]", "Learn MIDI"));
    choose ("Locked");
    choose ("Randomize");
    rig.settle (1.5);
    EXPECT_NE (mix.getValue(), 0.5f);

    const auto name = mix.getQualifiedName();
    // Newest first: each lock change and the randomising is a step of its own, so the single undo
    // below takes back the random value alone.
    EXPECT_THAT (getSteps(), ElementsAre ("randomize Mix", "unlocking " + name, "locking " + name));
    history.undo();
    EXPECT_EQ (mix.getValue(), 0.5f);
}

TEST_F (ParameterMenuTest, ItLearnsAndRemovesAMidiControl)
{
    choose ("Learn MIDI");
    ASSERT_NE (mix.getMidiLearner(), nullptr);
    // While learning, the first controller event decides the mapping: channel 2, controller 7. It
    // is learnt only when the rig processes its MIDI input.
    rig.midiIn.addEvent (juce::MidiMessage::controllerEvent (2, 7, 64), 0);
    rig.settle();
    rig.processor.midiControls.stopLearning();

    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Lock", "Mapped to Ch: 2 / CC: 7 [x]"));
    // Choosing a ticked mapping removes it, as a step that can be undone.
    choose ("Mapped to Ch: 2 / CC: 7");
    EXPECT_FALSE (mix.isMapped());
    EXPECT_EQ (history.getUndoDescription(), "remove midi mapping for '" + mix.getQualifiedName() + "'");
}

TEST_F (ParameterMenuTest, InAHostItOffersAutomation)
{
    hostAutomationAvailable = true;
    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Lock", "Automate Parameter", "Learn MIDI"));

    AutomationParameter slot (3);
    // The assignment has two sides: the number stored in the parameter's node and the slot's
    // connection to the parameter.
    mix.getNode().setAutomation (3);
    slot.connect (mix);
    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Lock", "Assigned to Automation 3 [x]", "Learn MIDI"));
    choose ("Assigned to Automation 3");
    EXPECT_EQ (history.getUndoDescription(), "remove automation for '" + mix.getQualifiedName() + "'");
    // The slot is a local and goes before the fixture's parameter does, so the link is cut first.
    slot.disconnect();
}

TEST_F (ParameterMenuTest, AHostsOwnItemsJoinTheAutomationSlotsItem)
{
    hostAutomationAvailable = true;
    FakeHost host;

    const auto tellEditors = [&] (FakeHost* context)
    {
        // Editors can be nested, so the context is set on each one that encloses the slider, up to
        // the outermost.
        for (auto* editor = slider->findParentComponentOfClass<juce::AudioProcessorEditor>(); editor != nullptr;
             editor = editor->findParentComponentOfClass<juce::AudioProcessorEditor>())
            editor->setHostContext (context);
    };

    tellEditors (&host);

    AutomationParameter slot (3);
    mix.getNode().setAutomation (3);
    slot.connect (mix);

    // A menu with nothing to choose in it is no menu. An empty menu would drop a separator added the usual way.
    juce::PopupMenu::Item separator;
    separator.isSeparator = true;
    host.items.addItem (separator);
    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Lock", "Assigned to Automation 3 [x]", "Learn MIDI"));

    host.items.addItem ("Show in the host", [] {});
    // With a real host item the slot's entry loses its tick, and no further entry appears at the
    // top level.
    EXPECT_THAT (readMenu(), ElementsAre ("Randomize", "Lock", "Assigned to Automation 3", "Learn MIDI"));
    slot.disconnect();
    // The editors keep a plain pointer to the host, which is a local, so it is cleared before the
    // host goes out of scope.
    tellEditors (nullptr);
}

TEST_F (ParameterMenuTest, ARightDragOpensNothingAndMovesNothing)
{
    // The drag crosses the bar, where a left press would have made the value jump.
    drag (at (*slider, 0.2f), at (*slider, 0.3f), rightButton);
    EXPECT_TRUE (getMenuItems().isEmpty());
    EXPECT_EQ (mix.getValue(), 0.5f);
}
} // namespace kiv::test
