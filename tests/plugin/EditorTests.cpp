/*
 * Drives the plug-in's editor as a host and a user would: it is opened, resized, clicked, typed
 * into and closed, and the processor is then asked what came of it. The fixture keeps one
 * processor per test, while the editor and its window can be opened and closed repeatedly. Much of
 * the editor's work is posted to the message thread, so the tests pump messages before they check
 * such results. The last test puts the editor into another client's X11 window to follow the real
 * keyboard focus.
 */
#include "editor/about/AboutWindow.h"
#include "editor/mappings/MappingsWindow.h"
#include "patch/PatchFormat.h"
#include "plugin/Editor.h"
#include "support/Gui.h"
#include "support/PluginRig.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"
#include "units/gain/Description.h"
#include "widgets/controls/Slider.h"

#include <gtest/gtest.h>

#if JUCE_LINUX
    #include "support/OtherClient.h"

    #include <unistd.h>
#endif

namespace kiv::test
{
namespace
{
using namespace common;

struct PluginEditor : testing::Test, PluginRig
{
    // By the time an editor has closed it has stored its window state, so the key is removed after
    // that and leaves nothing behind.
    ~PluginEditor() override
    {
        close();
        processor.settings.removeValue (stateKey);
    }

    // The state reads "x y width height". The old editor closes first, so that what it stores
    // cannot replace the new text, and the text is set before the editor that reads it is built.
    void open (const juce::String& windowState = "0 0 1200 700")
    {
        close();
        processor.settings.setValue (stateKey, windowState);
        editor.emplace (processor);
        window.emplace (*editor);
    }

    // The window was built around the editor, so it goes first.
    void close()
    {
        window.reset();
        editor.reset();
    }

    // Pumps afterwards, so that an open editor has dealt with the load when this returns.
    void load (const juce::String& state)
    {
        restoreState (processor, { state.toRawUTF8(), state.getNumBytesAsUTF8() });
        pumpPending();
    }

    void loadWithSize (const juce::String& width, const juce::String& height)
    {
        load ("<KIVTools><DATA id='editorWidth' value='" + width + "'/><DATA id='editorHeight' value='" + height
              + "'/></KIVTools>");
    }

    std::pair<int, int> getSize() const { return { editor->getWidth(), editor->getHeight() }; }
    bool hasOverlay() { return findShown<Overlay> (*editor) != nullptr; }

    static constexpr auto stateKey = "windowState-plugin";

    std::optional<plugin::Editor> editor;
    // Declared after the editor, so that it is also destroyed before it.
    std::optional<Window> window;
};
} // namespace

TEST_F (PluginEditor, OpensAtTheStoredSizeWithinTheScreenAndTheLimits)
{
    const auto screenWidth = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getWidth();

    // Missing numbers or a negative width give the default 1200 by 800. A leading FS and uneven
    // spacing are skipped over, while 99999 by 10 is brought to the screen's width and the least
    // height, 300.
    for (const auto& [stored, size] : { std::pair { "", std::pair { 1200, 800 } },
                                        { "10 20 900", { 1200, 800 } },
                                        { "10 20 -5 700", { 1200, 800 } },
                                        { "FS  10 20\t900 700", { 900, 700 } },
                                        { "0 0 99999 10", { screenWidth, 300 } } })
    {
        open (stored);
        EXPECT_EQ (getSize(), size) << stored;
    }

    for (const auto& [position, stored] :
         { std::pair { juce::Point (12, 34), "12 34 1100 800" }, { juce::Point (-7, 0), "-7 0 1100 800" } })
    {
        open();
        // Frees the editor from the test's window, so that it can become a child of a host's
        // component and have a position there.
        window.reset();
        juce::Component hostWindow;
        hostWindow.addAndMakeVisible (*editor);
        editor->setBounds (position.x, position.y, 1100, 800);
        close();
        EXPECT_EQ (processor.settings.getValue (stateKey), stored);
    }
}

TEST_F (PluginEditor, APatchGivesItsSizeAndKeepsItOutsideTheHistory)
{
    open();
    // A width of -1 leaves the opened 1200 by 700 as it is, the valid 600 included. The next pair
    // is limited to 500 and 5000 instead.
    loadWithSize ("-1", "600");
    EXPECT_EQ (getSize(), std::pair (1200, 700));
    loadWithSize ("-70000", "70000");
    EXPECT_EQ (getSize(), std::pair (500, 5000));
    loadWithSize ("1000", "650");
    EXPECT_EQ (getSize(), std::pair (1000, 650));
    EXPECT_FALSE (processor.fileManager.isModified());

    // Undoing the added unit leaves a step to redo. A new undoable change would discard it, so its
    // survival after the drag shows that the resize stayed out of the history.
    addUnit ("KIVGain");
    pressKey ('z', ctrl);
    ASSERT_TRUE (pumpUntil ([this] { return processor.getUndoManager().canRedo(); }));

    const Place corner (find<juce::ResizableCornerComponent> (*editor), 30.0f, 30.0f);
    // 1000 - 100 gives 900, but 650 - 600 gives 50, which the least height raises to 300.
    drag (corner, corner.movedBy (-100.0f, -600.0f));
    EXPECT_EQ (getSize(), std::pair (900, 300));
    EXPECT_EQ (int (processor.document.getProperty (plugin::ids::editorWidth)), 900);
    EXPECT_TRUE (processor.getUndoManager().canRedo());
}

TEST_F (PluginEditor, TakesTheKeyboardOnceTheHostShowsIt)
{
    open();
    // Focus arrives with a later event, and passing true also accepts a child of the editor that
    // holds it.
    EXPECT_TRUE (pumpUntil ([this] { return editor->hasKeyboardFocus (true); }));
}

TEST_F (PluginEditor, TheShadeFollowsTheBypassFromTheStart)
{
    // Set before the editor exists, so the shade has to come from the current value and not from a
    // change.
    processor.getBypassParameter()->setValueNotifyingHost (1.0f);
    open();
    EXPECT_TRUE (hasOverlay());

    click (find<BypassButton> (*editor));
    EXPECT_TRUE (pumpUntil ([this] { return ! hasOverlay(); }));
    EXPECT_FALSE (processor.getBypassParameter()->isOn());
}

TEST_F (PluginEditor, ALoadingErrorTakesTheMainEditorsPlaceUntilAPatchLoads)
{
    // Loaded with no editor open, so the error must be kept until one can show it.
    load ("damaged");
    open();
    EXPECT_EQ (findShown<MainEditor> (*editor), nullptr);
    EXPECT_EQ (find<juce::AlertWindow> (*editor).getDescription(), "Loading error. Saved state is corrupted");
    EXPECT_EQ (find<juce::AlertWindow> (*editor).getBounds(), juce::Rectangle (300, 217, 600, 295));

    const TemporaryFolder folder;
    // The capitals check that the extension is matched whatever its case.
    const juce::StringArray dropped (folder.getChildFile ("good.KIVTOOLS").getFullPathName());
    ASSERT_TRUE (juce::File (dropped[0]).replaceWithText ("<KIVTools/>"));
    ASSERT_TRUE (editor->isInterestedInFileDrag (dropped));
    editor->fileDragEnter (dropped, 0, 0);
    EXPECT_TRUE (hasOverlay());

    editor->filesDropped (dropped, 0, 0);
    EXPECT_TRUE (pumpUntil ([this] { return findShown<MainEditor> (*editor) != nullptr; }));
    EXPECT_EQ (findShown<juce::AlertWindow> (*editor), nullptr);
    EXPECT_FALSE (hasOverlay());
}

TEST_F (PluginEditor, TheStatusBarIsLaidOutAndWired)
{
    open();

    // The second button starts 5 pixels after the first ends: 1029 + 27 + 5 = 1061.
    for (const auto& [name, x] : { std::pair { "Open file…", 1029 }, { "Save to file as…", 1061 } })
    {
        // The names end in an ellipsis outside ASCII, so they must be decoded as UTF-8.
        auto& button = find (*editor, juce::String::fromUTF8 (name));
        EXPECT_EQ (button.getBounds(), juce::Rectangle (x, 5, 27, 30));
        click (button);
    }

    EXPECT_EQ (user.takeTitles(), "Load a saved patch, Save current patch");
    EXPECT_EQ (find<TooltipArea> (*editor).getBounds(), juce::Rectangle (148, 5, 577, 30));
    EXPECT_EQ (find<plugin::TitleWithProcessorInfo> (*editor).getTooltip(), "2 inputs | 2 outputs | 48000 Hz");

    click (find<ShowWiresButton> (*editor));
    EXPECT_TRUE (pumpUntil ([this] { return processor.wireViewManager.isShowingAllWires(); }));
}

TEST_F (PluginEditor, ARunningLearnOpensTheMappingsAndCallOutsCloseWithTheEditor)
{
    // Learning starts before the editor opens, so the editor must look for a running learn as it
    // is built.
    processor.midiControls.learnMidi (processor.document.getParameter<MappableParameter> (mainIds::morphTime));
    open();
    ASSERT_TRUE (pumpUntil ([this] { return findShown<MappingsWindow> (*editor) != nullptr; }));
    find<WindowLogo> (*editor).showAboutWindow();

    // Safe pointers turn null when their component is deleted, so they can be checked after the
    // close.
    const juce::Component::SafePointer mappings (&find<MappingsWindow> (*editor));
    const juce::Component::SafePointer about (&find<AboutWindow> (*editor));
    close();
    EXPECT_TRUE (mappings == nullptr && about == nullptr);
    EXPECT_EQ (processor.midiControls.getLearner(), nullptr);
}

TEST (PluginEditorThreads, AnErrorFromAHostsThreadReachesThePanel)
{
    PluginRig rig;
    plugin::Editor editor (rig.processor);

    // 7 is the byte length of "damaged". The join comes after the pumping, so the message thread
    // keeps running while the host's thread restores the state.
    std::thread host ([&] { restoreState (rig.processor, { "damaged", 7 }); });
    EXPECT_TRUE (pumpUntil ([&] { return findShown<juce::AlertWindow> (editor) != nullptr; }));
    host.join();
}

TEST_F (PluginEditor, TheRKeyRandomizesTheControlUnderTheMouseAsOneUndoStep)
{
    auto& trim = addUnit (gain::ids::type).getParameter (gain::ids::trim);
    open();
    settle();

    auto& history = processor.getUndoManager();
    // Forgets the adding of the unit, so that the random value is the one step left to undo.
    history.clearUndoHistory();

    moveMouseAway();
    pressKey ('r');
    EXPECT_FALSE (history.canUndo());

    moveMouse (find<Slider> (*editor, "Trim"));
    EXPECT_TRUE (pressKey ('r'));
    settle();
    EXPECT_NE (trim.getRealValue(), 0.0f);

    history.undo();
    settle();
    EXPECT_EQ (trim.getRealValue(), 0.0f);
    // One undo has emptied the history, so the whole change was a single step.
    EXPECT_FALSE (history.canUndo());
}

TEST_F (PluginEditor, AValueBoxOpenedWhileTheHostHasTheKeyboardGetsItAndClosesWithTheEditor)
{
    auto& trim = addUnit (gain::ids::type).getParameter (gain::ids::trim);
    open();
    settle();

    // The host takes the keyboard at the click that opens the box, the pointer still there; the claim brings it back
    // to the box.
    auto& slider = find<Slider> (*editor, "Trim");
    const Place thumb (slider, slider.getGeometry().getTrackPoint (slider.getNormalisedValue()));
    putSystemPointerAt (thumb);
    click (thumb);
    // The open box is the modal component, which is how the test reaches it without a name.
    const auto* typedInto = dynamic_cast<juce::Label*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_TRUE (typedInto != nullptr && typedInto->isBeingEdited());
    // Tells the framework that the keyboard has gone, without another program having to take it.
    editor->getPeer()->handleFocusLoss();
    pumpPending();
    ASSERT_TRUE (pumpUntil ([typedInto] { return typedInto->getCurrentTextEditor()->hasKeyboardFocus (false); }));
    typeText ("-3");
    pressKey (juce::KeyPress::returnKey);
    settle();
    EXPECT_NEAR (trim.getRealValue(), -3.0f, 1.0e-3f);

    // Closed with its box open and the keyboard away, the editor leaves nothing holding the keyboard.
    click ({ slider, slider.getGeometry().getTrackPoint (slider.getNormalisedValue()) });
    editor->getPeer()->handleFocusLoss();
    pumpPending();
    close();
    pumpPending();
    // A box left modal would block input to other components in the process after its editor has
    // gone.
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
}

#if JUCE_LINUX
TEST_F (PluginEditor, AValueTypedBeforeTheKeysWentToAnotherProgramLandsAsTheHostHidesOrDeletesTheEditor)
{
    // Xlib keeps the events that arrive with a reply, and the framework reads them only with the next event: until
    // then it still counts the box as focused.
    for (const auto heard : { true, false })
    {
        SCOPED_TRACE (heard ? "heard that the keys went" : "still counts the box as focused");

        // The host's window holds the editor, and the user clicked into a terminal after typing.
        OtherClient host, terminal;
        const auto hostWindow = host.makeWindow (std::nullopt, 1300, 900);
        const auto terminalWindow = terminal.makeWindow (getppid());
        // Declared after the clients and so run before they go: even when an assertion ends the
        // test early, the editor is deleted while the host's window still exists.
        const juce::ScopeGuard editorGoesFirst { [this] { editor.reset(); } };
        const auto morphTime = [this] { return Rig::get (processor, mainIds::morphTime); };

        // Types without pressing return, so the value is still pending when the keyboard leaves. A
        // failed assertion in here ends the lambda, not the test.
        const auto typeAndLeave = [&] (const juce::String& text)
        {
            editor->getPeer()->grabFocus();

            if (heard)
            {
                host.wake (reinterpret_cast<OtherClient::WindowId> (editor->getWindowHandle()));
                ASSERT_TRUE (pumpUntil ([] { return juce::Component::getCurrentlyFocusedComponent() != nullptr; }));
            }

            auto& slider = find<Slider> (*editor, "Morph time");
            click ({ slider, slider.getGeometry().getTrackPoint (slider.getNormalisedValue()) });
            typeText (text);
            terminal.giveKeyboardTo (terminalWindow);

            // In the other round nothing is pumped here, so the framework has not yet read that
            // the focus went.
            if (heard)
                ASSERT_TRUE (pumpUntil ([] { return juce::Component::getCurrentlyFocusedComponent() == nullptr; }));

            ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);
        };

        editor.emplace (processor);
        editor->addToDesktop (0, reinterpret_cast<void*> (hostWindow));
        editor->setVisible (true);

        // Hidden as Ardour does at a click on the title bar's close button: the editor stays.
        typeAndLeave ("7");
        host.setMapped (hostWindow, false);
        // The unmapping reaches the editor as an event, so the value lands while messages are
        // pumped.
        EXPECT_TRUE (pumpUntil ([&] { return std::abs (morphTime() - 7.0f) < 1.0e-3f; }));
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        // Closing the box must not pull the keyboard back from the terminal.
        EXPECT_EQ (terminal.getKeyboardWindow(), terminalWindow);

        // Deleted while it is still shown, as the framework's VST3 wrapper does.
        host.setMapped (hostWindow, true);
        // A value other than 7, so the earlier one cannot pass for this one.
        typeAndLeave ("9");
        editor.reset();
        // Checked without pumping: the value must have landed by the time the destructor returns.
        EXPECT_NEAR (morphTime(), 9.0f, 1.0e-3f);
        // Leaves time for a late claim on the keyboard to show.
        pumpFor (std::chrono::milliseconds (200));
        EXPECT_EQ (terminal.getKeyboardWindow(), terminalWindow);
    }
}
#endif
} // namespace kiv::test
