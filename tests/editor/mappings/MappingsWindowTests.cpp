/*
 * Works the MIDI mappings window as a user would: learning a control, dragging a row's handle onto
 * a slider, picking from a row's menus and unassigning. map() writes a mapping straight to a
 * parameter, while turnKnob() sends MIDI through the processor and needs a learn in progress. Most
 * results are read back with describeRows(), from the labels the table shows. The window and the
 * fixture share the processor's undo history, so the tests can also check that a gesture is a
 * single step.
 */
#include "editor/mappings/MappingsWindow.h"

#include "editor/mappings/MappingsWindowOpener.h"
#include "editor/mappings/MidiLearnCell.h"
#include "support/Gui.h"
#include "support/PluginRig.h"
#include "widgets/controls/Slider.h"
#include "widgets/layout/Opaque.h"

#include <gtest/gtest.h>

namespace kiv::common
{
using namespace test;

namespace
{
/** A plug-in with a delay, and an editor of three sliders and the mappings button. */
struct MappingsWindowTest : testing::Test
{
    MappingsWindowTest()
    {
        // size() is read after add(), so the sliders stand at y = 30, 60 and 90.
        for (auto* parameter : { &mix, &feedback, &spread })
        {
            auto& slider = *sliders.add (std::make_unique<Slider> (Slider::Settings::horizontal(), *parameter));
            slider.setBounds (10, 30 * sliders.size(), 200, 20);
            controls.addAndMakeVisible (slider);
        }

        controls.setBounds (0, 0, 900, 560);
        button.setBounds (560, 570, 30, 30);
        editor.addAndMakeVisible (controls);
        editor.addAndMakeVisible (button);
        // Drops what the setup recorded, so that an undo can reach only what the test itself does.
        history.clearUndoHistory();
    }

    MappingsTable& getTable() { return find<MappingsTable> (editor); }

    // Takes the row first, whereas getCellComponent() takes the column first. The table returns
    // null for a cell that is off screen or out of range, so the row must be in view.
    template <typename Part>
    Part& get (int row, int column = MappingsTable::midiColumn, const juce::String& name = {})
    {
        return find<Part> (*getTable().getCellComponent (column, row), name);
    }

    MappingHandle& getHandle (int row) { return get<MappingHandle> (row, MappingsTable::parameterColumn); }
    // Relies on the add handle being found after the handles of the rows.
    MappingHandle& getAddHandle() { return *findAll<MappingHandle> (editor).back(); }

    /** Each as its parameter's short name, its slot and its MIDI control. */
    std::string describeRows()
    {
        // The table catches up with a change through pending messages, so they are delivered
        // before its labels are read.
        pumpPending();
        juce::StringArray rows;

        // The parameter's text is cut at its first opening bracket. An empty cell leaves nothing
        // between the bars, as in "Mix||Ch: 1 / CC: 2" for a parameter without an automation slot.
        for (int row = 0; row < getTable().getNumRows(); ++row)
            rows.add (get<juce::Label> (row, MappingsTable::parameterColumn)
                          .getText()
                          .upToFirstOccurrenceOf (" (", false, false)
                      + "|" + get<juce::Label> (row, MappingsTable::automationColumn).getText() + "|"
                      + get<juce::Label> (row).getText());

        return rows.joinIntoString (", ").toStdString();
    }

    void map (MappableParameter& parameter, int controller)
    {
        parameter.getNode().setMidiMapping (bank.getCCControl (1, controller).getKey());
    }

    void turnKnob (int controller)
    {
        rig.settle (juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, controller, 64)));
        const auto name = bank.getCCControl (1, controller).getDisplayName();
        // Waits until the learning cell names the control, because the message arrives on the
        // audio side and the label follows later. An ASSERT_ in a helper leaves the helper but not
        // the test that called it.
        ASSERT_TRUE (pumpUntil ([&] { return find<juce::Label> (find<MidiLearnCell> (editor)).getText() == name; }));
    }

    void choose (int row, int column, const juce::StringArray& path)
    {
        click (get<juce::ComboBox> (row, column));
        // Each item of the path opens the next submenu or makes the final choice. An empty path
        // leaves the first menu open for the caller to inspect.
        ASSERT_TRUE (pumpUntil ([] { return ! getMenuItems().isEmpty(); }));

        for (const auto& item : path)
            ASSERT_TRUE (chooseMenuItem (item)) << item;
    }

    void close()
    {
        find<juce::CallOutBox> (editor).dismiss();
        // The box is not gone when dismiss() returns; it is deleted by a later message.
        ASSERT_TRUE (pumpUntil ([&] { return findAll<juce::CallOutBox> (editor).empty(); }));
    }

    PluginRig rig;
    MidiControls& bank = rig.processor.midiControls;
    juce::UndoManager& history = rig.processor.getUndoManager();
    Document& delay = rig.addUnit ("KIVTime");
    FloatParameter &mix = delay.getParameter ("mix"), &feedback = delay.getParameter ("feedback"),
                   &spread = delay.getParameter ("spread");

    Opaque<juce::AudioProcessorEditor> editor { rig.processor };
    juce::Component controls;
    juce::OwnedArray<Slider> sliders;
    juce::TextButton button;
    Window window { editor, 900, 600 };
    // Optional so that a test can destroy it alone, and declared last so that it otherwise goes
    // before the components and the processor it refers to.
    std::optional<MappingsWindowOpener> opener { std::in_place, rig.processor, controls, button };
};
} // namespace

TEST_F (MappingsWindowTest, ALearnOpensItAndClosingItTakesTheLastControlFromItsOwner)
{
    // CC 8 gets an owner first, so that the learn below runs into a control already in use.
    map (spread, 8);
    rightClick (*sliders[0]);
    ASSERT_TRUE (chooseMenuItem ("Learn MIDI"));
    EXPECT_EQ (describeRows(), "Spread||Ch: 1 / CC: 8, Mix||Waiting for input…");
    EXPECT_EQ (getTable().getSelectedRow(), 1);

    turnKnob (7);
    EXPECT_EQ (findShown (editor, "Controller in use"), nullptr);
    click (find (editor, "Reset mapping"));
    EXPECT_TRUE (pumpUntil ([&] { return describeRows().ends_with ("Waiting for input…"); }));

    // CC 7 was free and brought no warning; CC 8 belongs to Spread, so the warning names that
    // parameter. The control changes hands by the time the window has closed.
    turnKnob (8);
    EXPECT_TRUE (find<Button> (editor, "Controller in use").getTooltip().contains (spread.getQualifiedName()));

    close();
    EXPECT_EQ (mix.getMidiControl(), &bank.getCCControl (1, 8));
    // One undo both gives the control back to Spread and unmaps Mix, so the take-over is a single
    // step.
    history.undo();
    EXPECT_TRUE (spread.isMapped() && ! mix.isMapped());
}

TEST_F (MappingsWindowTest, TheAddHandleStartsALearnAndTheNextDragOrSelectionEndsIt)
{
    click (button);
    opener->showMappingsWindow();
    EXPECT_EQ (findAll<MappingsWindow> (editor).size(), 1u);

    drag (getAddHandle(), *sliders[2]);
    turnKnob (1);
    // The second drag ends the first learn but keeps what it heard: Spread stays on CC 1 while
    // Feedback starts waiting.
    drag (getAddHandle(), *sliders[1]);
    EXPECT_EQ (describeRows(), "Spread||Ch: 1 / CC: 1, Feedback||Waiting for input…");

    // Another learn replaces it, and a change of mappings does not end that.
    mix.getNode().learnMidi();
    map (spread, 3);
    EXPECT_EQ (describeRows(), "Spread||Ch: 1 / CC: 3, Mix||Waiting for input…");

    turnKnob (2);
    // Selecting another row ends the learn. Mix was last while it waited, and now stands first
    // with the CC 2 it heard.
    click (getHandle (0));
    EXPECT_EQ (describeRows(), "Mix||Ch: 1 / CC: 2, Spread||Ch: 1 / CC: 3");
    EXPECT_TRUE (pumpUntil ([&] { return find<juce::CallOutBox> (editor).getAlpha() == 1.0f; }));

    drag (getAddHandle(), *sliders[1]);
    // Feedback has heard no control, so ending its learn leaves no row behind.
    click ({ getTable(), 100.0f, 200.0f });
    EXPECT_EQ (describeRows(), "Mix||Ch: 1 / CC: 2, Spread||Ch: 1 / CC: 3");
}

TEST_F (MappingsWindowTest, ARowsHandlePointsAtItsControlAndMovesItsMappingsInOneStep)
{
    map (mix, 1);
    map (spread, 2);
    spread.getNode().setAutomation (5);
    click (button);
    const auto before = describeRows();

    moveMouse (getHandle (0));
    EXPECT_EQ (find<MappingWire> (controls).getParameterAtEnd(), &mix);

    // Two drags that must change nothing: one ends on the slider the row already belongs to, the
    // other at y = 300, well below the lowest slider, which ends at 110. The window fades while
    // the pointer is over the controls.
    pressMouse (getHandle (0));
    moveMouse (*sliders[0]);
    EXPECT_TRUE (pumpUntil ([&] { return find<juce::CallOutBox> (editor).getAlpha() < 0.5f; }));
    releaseMouse();
    drag (getHandle (0), { controls, 20.0f, 300.0f });

    // Puts Feedback's slider right beneath the handle, so a click mistaken for a drag would land
    // on it and alter the rows.
    sliders[1]->setCentrePosition (controls.getLocalPoint (&getHandle (0), juce::Point (6, 10)));
    click (getHandle (0));
    EXPECT_EQ (describeRows(), before);

    // Row 0 carries only CC 1, which replaces Spread's CC 2. Spread keeps its own automation slot,
    // and Mix, left without a mapping, loses its row.
    drag (getHandle (0), *sliders[2]);
    EXPECT_EQ (describeRows(), "Spread|Automation 5|Ch: 1 / CC: 1");
    EXPECT_EQ (history.getUndoDescription(), "assign " + spread.getQualifiedName());
    EXPECT_EQ (findShown<MappingWire> (controls), nullptr);

    history.undo();
    EXPECT_EQ (describeRows(), before);

    // After the undo, row 1 is Spread again, and this time both its slot and its CC 2 move over;
    // Mix's CC 1 gives way.
    drag (getHandle (1), *sliders[0]);
    EXPECT_EQ (describeRows(), "Mix|Automation 5|Ch: 1 / CC: 2");
}

TEST_F (MappingsWindowTest, TheMenusOfferWhatIsFreeAndTheButtonsUnassign)
{
    constexpr auto midi = MappingsTable::midiColumn, automation = MappingsTable::automationColumn;
    map (mix, 1);
    map (spread, 2);
    spread.getNode().setAutomation (1);
    click (button);

    // The path stops at a submenu, which stays open. The row's own controller is ticked there, and
    // CC 2 cannot be chosen because Spread holds it.
    choose (0, midi, { "Channel 1", "Control Change" });
    EXPECT_TRUE (getMenuItems().contains ("1 [x]"));
    EXPECT_FALSE (chooseMenuItem ("2"));
    dismissMenus();

    choose (0, midi, { "Channel 16", "Notes", "C3" });
    EXPECT_EQ (mix.getMidiControl(), &bank.getNoteControl (16, 60));
    EXPECT_EQ (history.getUndoDescription(), "change MIDI mapping of '" + mix.getQualifiedName() + "'");

    choose (0, automation, {});
    EXPECT_FALSE (chooseMenuItem ("Automation 1"));
    EXPECT_TRUE (chooseMenuItem ("Automation 64"));

    choose (0, midi, {});
    EXPECT_TRUE (getMenuItems().contains ("Channel 16 [x]") && getMenuItems().contains ("Channel 1"));
    // Choosing the ticked note again unassigns it, so the MIDI cell becomes blank and its button
    // is disabled.
    EXPECT_TRUE (chooseMenuItem ("Channel 16") && chooseMenuItem ("Notes") && chooseMenuItem ("C3"));
    EXPECT_EQ (describeRows(), "Mix|Automation 64|, Spread|Automation 1|Ch: 1 / CC: 2");
    EXPECT_FALSE (get<Button> (0).isEnabled());

    // These two clicks reach different parameters. The first takes Mix's last mapping and with it
    // the row, so row 0 is Spread by the time its MIDI button is pressed.
    click (get<Button> (0, automation));
    click (get<Button> (0, midi));
    choose (0, midi, { "Learn" });
    EXPECT_EQ (describeRows(), "Spread|Automation 1|Waiting for input…");
}

TEST_F (MappingsWindowTest, AUnitMayGoDuringALearnAMenuOrADrag)
{
    // Each entry leaves something unfinished that refers to a parameter of the unit about to
    // vanish: a learn that has heard a control, an open menu, a drag in mid-air.
    const std::function<void (MappableParameter&)> activities[] {
        [&] (auto& parameter) { parameter.getNode().learnMidi(), turnKnob (9); },
        [&] (auto&) { choose (0, MappingsTable::midiColumn, {}); },
        [&] (auto&) { pressMouse (getHandle (0)), moveMouse (*sliders[0]); },
    };

    click (button);

    for (const auto& begin : activities)
    {
        auto& parameter = rig.addUnit ("KIVTime").getParameter ("mix");
        map (parameter, 1);
        pumpPending();
        begin (parameter);

        // A single undo has to take back the unit together with its mapping, as the empty rows
        // below require; the parameter reference must not be used from here on.
        history.undo();
        takePicture (editor);
        getTable().updateContent();
        // The result is dropped because just one of the three activities has a menu open.
        // Painting, refreshing, choosing and releasing are the moments when a stale parameter
        // would be reached for.
        std::ignore = chooseMenuItem ("Learn");
        releaseMouse();

        EXPECT_EQ (describeRows(), "");
        EXPECT_EQ (bank.getLearner(), nullptr);
        // A drag fades the window, so losing its parameter must still bring the window back to
        // full opacity.
        EXPECT_TRUE (pumpUntil ([&] { return find<juce::CallOutBox> (editor).getAlpha() == 1.0f; }));
    }
}

TEST_F (MappingsWindowTest, ItGoesAtOnceWithItsOpenerAndHasNoAutomationWithoutAHost)
{
    mix.getNode().learnMidi();
    turnKnob (4);
    opener.reset();
    // Checked without pumping messages first, so the window has to go together with its opener and
    // not in a later callback.
    EXPECT_TRUE (findAll<MappingsWindow> (editor).empty());
    EXPECT_TRUE (mix.isMapped());

    MappingsWindow standalone (bank, nullptr, controls, history);
    EXPECT_EQ (standalone.getWidth(), 400);
    EXPECT_EQ (find<MappingsTable> (standalone).getHeader().getColumnWidth (MappingsTable::parameterColumn), 245);
}
} // namespace kiv::common
