/*
 * Runs the whole main window against a property set in memory and checks its placement, zoom,
 * menus, alerts, call-outs and screenshots. The fixture writes the settings, builds the window
 * from them and shows it; closing it writes the state back, which several tests then read. Input
 * goes through simulated clicks and keys. Much of the program answers asynchronously, so the tests
 * pump the message loop until a condition holds before they check the result.
 */
#include "app/CommandIds.h"
#include "app/MainWindow.h"
#include "app/Screenshot.h"
#include "app/SettingsComponent.h"
#include "editor/about/AboutWindow.h"
#include "editor/mappings/MappingsWindow.h"
#include "support/FakeDialogs.h"
#include "support/Gui.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kiv::test
{
namespace
{
using namespace common;

struct MainWindow : testing::Test
{
    ~MainWindow() override
    {
        close();
        // The scale is shared by the whole process, so a zoom left over from one test would change
        // the next.
        ScaleFactorSaver::setScale (1.0f);
    }

    void open (const juce::String& windowState = "0 0 800 600")
    {
        // A closing window stores its state, so the old one has to go before the new state is set,
        // or it would overwrite it.
        close();
        settings.setValue ("windowState", windowState);
        window.emplace (settings);
        // The second object refers to the window, so it is made after it, and close() destroys it
        // first.
        shown.emplace (*window);
        pumpPending();
    }

    void close()
    {
        shown.reset();
        window.reset();
    }

    app::Processor& getProcessor() { return window->holder.processor; }
    void edit() { Rig::set (getProcessor(), mainIds::morphTime, 3.0f); }

    bool isEnabled (juce::CommandID id) { return window->isCommandActive (id); }

    /** Disabled items are in brackets. */
    std::string getMenu (int index)
    {
        juce::StringArray texts;
        // Asks the menu bar's model directly, so no popup has to be opened to read its items.
        const auto menu = find<juce::MenuBarComponent> (*window).getModel()->getMenuForIndex (index, {});

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        {
            const auto& item = items.getItem();
            texts.add (item.isSeparator ? "-" : item.isEnabled ? item.text : "(" + item.text + ")");
        }

        return texts.joinIntoString ("|").toStdString();
    }

    TemporaryFolder folder;
    juce::PropertySet settings;
    std::optional<app::MainWindow> window;
    std::optional<Window> shown;
};
} // namespace

TEST_F (MainWindow, TakesItsStoredPlaceOrElseTheMiddleOfTheScreen)
{
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    // No text, three numbers instead of four, and a width of zero: each gives the default width of
    // 1200, centred on the screen.
    for (const auto* unusable : { "", "10 10 800", "10 10 0 600" })
    {
        open (unusable);
        EXPECT_EQ (window->getWidth(), 1200) << unusable;
        EXPECT_EQ (window->getBounds().getCentre(), screen.getCentre()) << unusable;
    }

    // A place far outside the screen is usable but has to be moved into view.
    open ("90000 90000 800 600");
    EXPECT_TRUE (screen.contains (window->getBounds()));

    // 200 x 200 is below the minimum, so the window grows until the editor has its smallest size,
    // 500 x 300.
    open ("100 100 200 200");
    EXPECT_EQ (find<juce::AudioProcessorEditor> (*window).getBounds(), juce::Rectangle (500, 300));

    // The prefix "fs" means full screen, and the numbers after it are the bounds to return to when
    // full screen ends.
    open ("fs 100 100 800 600");
    EXPECT_EQ (window->getBounds(), screen);
    window->maximiseButtonPressed();
    EXPECT_EQ (window->getBounds(), juce::Rectangle (100, 100, 800, 600));

    // The title bar changes at a window height of 650: 649 still gives 50, and 650 gives 70. The
    // window's own height must not move with it.
    for (const auto& [height, titleBarHeight] : { std::pair { 649, 50 }, { 650, 70 } })
    {
        window->setSize (900, height);
        EXPECT_EQ (window->getTitleBarHeight(), titleBarHeight);
        EXPECT_EQ (window->getHeight(), height);
    }

    close();
    // The position is the one restored from full screen, and the size is from the last round of
    // the loop. JUCE may append the frame's size, which depends on the desktop, so it is cut off.
    EXPECT_EQ (settings.getValue ("windowState").upToFirstOccurrenceOf (" frame", false, false), "100 100 900 650");
    // This test never sets the pane height, so the value comes from the window itself.
    EXPECT_EQ (settings.getValue ("modulationPaneHeight"), "75%");
}

TEST_F (MainWindow, WhateverItsSettingsSayItOpensOnTheScreenWithADevice)
{
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    const auto hostileDevices = std::array {
        "<DEVICESETUP", R"(<DEVICESETUP deviceType="none" audioOutputDeviceName="none" audioInputDeviceName="none"/>)",
        R"#(<DEVICESETUP deviceType="Silent (no audio device)" audioDeviceRate="nan" audioDeviceBufferSize="-64"
                        audioDeviceInChans="x" audioDeviceOutChans="11111111111111111111111111111111111111"/>)#",
        R"#(<DEVICESETUP deviceType="Silent (no audio device)" audioDeviceRate="1e39" audioDeviceBufferSize="1e9"/>)#"
    };
    // 1e39 is finite as a double but too large for a float, so a check made before the conversion
    // would miss it.
    const auto hostileNumbers = std::array { "", "x", "nan", "inf", "-inf", "-1", "0", "1e39", "-500%", "150%" };

    // Three keys with ten values, four device setups and four window states give 30 + 4 + 4 = 38
    // cases.
    std::vector<std::pair<juce::String, juce::String>> cases;

    for (const auto* key : { "scaleFactor", "modulationPaneHeight", "shouldMuteInput" })
        for (const auto* value : hostileNumbers)
            cases.emplace_back (key, value);

    for (const auto* value : hostileDevices)
        cases.emplace_back ("audioSetup", value);

    for (const auto* value : { "nan nan nan nan", "-99999 -99999 1 1", "0 0 2147483647 2147483647", "fs x" })
        cases.emplace_back ("windowState", value);

    for (const auto& [key, value] : cases)
    {
        SCOPED_TRACE (key + " = " + value);
        settings.clear();
        settings.setValue (key, value);
        // open() always stores a window state, so a case about that key has to pass its value
        // through here, or the default would replace it.
        open (key == "windowState" ? value : "0 0 800 600");
        // Painting runs the drawing code too, with whatever sizes and scale came out of the
        // settings.
        takePicture (*window);

        EXPECT_TRUE (screen.contains (window->getBounds()));
        EXPECT_GT (window->getWidth(), 0);
        EXPECT_TRUE (std::isfinite (ScaleFactorSaver::getScale()));
        // Any open device will do, including the silent one, but its sample rate has to stay
        // within the limits below.
        auto* device = window->holder.deviceManager.getCurrentAudioDevice();
        EXPECT_TRUE (device != nullptr && device->isOpen());
        EXPECT_GE (getProcessor().getSampleRate(), 8000.0);
        EXPECT_LE (getProcessor().getSampleRate(), 768000.0);
    }
}

TEST_F (MainWindow, TheBorderResizesItAndAltWithMaximiseZoomsIt)
{
    open ("100 100 800 600");
    const Place leftEdge (*window, 1.0f, 300.0f);
    drag (leftEdge, leftEdge.movedBy (700.0f, 0.0f));

    // The right edge stays at 100 + 800 = 900. Dragging the left edge by 700 would leave a width
    // of 100, so it stops at the minimum of 500, which puts the left edge at 400.
    const juce::Rectangle narrowest (400, 100, 500, 600);
    EXPECT_EQ (window->getBounds(), narrowest);

    // With alt the button enlarges the window without making it full screen, and a second click
    // brings back the exact bounds from before.
    click (*window->getMaximiseButton(), alt);
    EXPECT_GT (window->getWidth(), 800);
    EXPECT_FALSE (window->isFullScreen());
    click (*window->getMaximiseButton(), alt);
    EXPECT_EQ (window->getBounds(), narrowest);
}

TEST_F (MainWindow, MadeSmallerThanItsContentFromOutsideItStillShowsAllOfIt)
{
    open ("100 100 800 600");
    auto& editor = find<juce::AudioProcessorEditor> (*window);
    auto& statusBar = find<app::StatusBarComponent> (*window);
    // Converts a part's bounds to window coordinates, including any transform that scales it down.
    // The result is in floats because a scaled edge need not fall on a whole pixel.
    const auto shown = [this] (juce::Component& part)
    { return window->getLocalArea (&part, part.getLocalBounds().toFloat()); };

    // Its own border stops at the minimum, but a window manager need not. (A hundredth of a pixel is rounding.)
    for (const auto& [width, height] : { std::pair { 800, 320 }, { 300, 600 }, { 300, 200 } })
    {
        ASSERT_TRUE (resizeFromOutside (*window, width, height)) << width << " x " << height;
        const auto whole = window->getLocalBounds().toFloat().expanded (0.01f);
        EXPECT_TRUE (whole.contains (shown (statusBar))) << width << " x " << height;
        EXPECT_TRUE (whole.contains (shown (editor))) << width << " x " << height;
        // Fitting in the window is not enough: the editor also has to end where the status bar
        // begins, or the two would overlap.
        EXPECT_LE (shown (editor).getBottom(), shown (statusBar).getY() + 0.01f) << width << " x " << height;
    }

    ASSERT_TRUE (resizeFromOutside (*window, 800, 600));
    // Once there is room again no scaling may remain, and the parts fill the height exactly: 50 +
    // 510 + 40 = 600.
    EXPECT_FALSE (editor.isTransformed());
    EXPECT_EQ (shown (editor), juce::Rectangle (0.0f, 50.0f, 800.0f, 510.0f));
    EXPECT_EQ (shown (statusBar), juce::Rectangle (0.0f, 560.0f, 800.0f, 40.0f));
}

TEST_F (MainWindow, TheMenusFollowTheHistoryAndTheFile)
{
    open();
    EXPECT_EQ (getMenu (0), "New|Open...|Open Recent|Save|Save as...|-|Take a screenshot...|-|Quit");
    // The space after Undo and Redo separates them from the transaction's name, which is empty
    // while there is nothing to undo.
    EXPECT_EQ (getMenu (1), "(Undo )|(Redo )|-|Settings...");
    EXPECT_EQ (getMenu (2), "Zoom In|Zoom Out|(Reset Zoom)|-|Show modulation wires");

    auto& user = FakeDialogs::installIn (getProcessor().fileManager);
    // The answer for the file chooser has to be ready before the key is pressed, since a patch
    // without a file asks for a name.
    user.choice = folder.getChildFile ("song.kivtools");
    pressKey ('s', ctrl);
    ASSERT_TRUE (pumpUntil ([&] { return user.choice->exists(); }));
    // Nothing has changed since the save, so there is nothing to save until the edit below.
    EXPECT_FALSE (isEnabled (app::commands::save));

    getProcessor().getUndoManager().beginNewTransaction ("a change");
    edit();
    EXPECT_TRUE (isEnabled (app::commands::save));
    EXPECT_EQ (getMenu (1), "Undo a change|(Redo )|-|Settings...");

    // Refuses to save the edit, so the new document replaces it and no file is current any more.
    user.yes = false;
    click (find (*window, "Start new document"));
    EXPECT_TRUE (pumpUntil ([this] { return getProcessor().fileManager.getCurrentFile() == juce::File(); }));
    // The titles come in the order asked: the chooser for the first save, then the question about
    // the edit.
    EXPECT_EQ (user.takeTitles(), "Save current patch, Unsaved changes");
}

TEST_F (MainWindow, AlertsBlockTheCommandsAndCallOutsDoNot)
{
    open();
    auto& newButton = find (*window, "Start new document");

    getProcessor().fileManager.getDialogs().showWarning ("Title", "Message");
    ASSERT_TRUE (pumpUntil ([] { return findAlert() != nullptr; }));
    // Makes the buttons ask for their commands' state again. That happens asynchronously, hence
    // the wait.
    window->commandManager.commandStatusChanged();
    EXPECT_TRUE (pumpUntil ([&] { return ! newButton.isEnabled(); }));
    EXPECT_FALSE (isEnabled (app::commands::quit));

    ASSERT_TRUE (pressAlertButton ("OK"));
    EXPECT_TRUE (pumpUntil ([&] { return newButton.isEnabled(); }));

    // The logo opens a call-out, which unlike the alert leaves quitting enabled.
    click (find<WindowLogo> (*window));
    EXPECT_NE (findShown<AboutWindow> (*window), nullptr);
    EXPECT_TRUE (isEnabled (app::commands::quit));
}

TEST_F (MainWindow, TheMuteNoticeAndTheSettingsShareOneSwitch)
{
    settings.setValue ("shouldMuteInput", true);
    open();
    // Clicking the button in the notice turns muting off, and the settings panel opened next has
    // to show the same state.
    click (find<app::MuteButton> (find<app::MuteNotification> (*window)));
    EXPECT_FALSE (window->holder.muteInputValue.getValue());

    window->commandManager.invokeDirectly (app::commands::showSettings, false);
    auto& panelSwitch = find<app::MuteButton> (find<app::SettingsComponent> (*window));
    EXPECT_FALSE (panelSwitch.getToggleState());
    // Turns muting on again, so the "1" stored on closing comes from the panel and not from the
    // notice.
    click (panelSwitch);

    close();
    EXPECT_EQ (settings.getValue ("shouldMuteInput"), "1");
}

TEST_F (MainWindow, OpenCallOutsDieBeforeTheProcessor)
{
    open();
    window->commandManager.invokeDirectly (app::commands::showSettings, false);
    // Learning a controller opens the mappings window, so two call-outs are open when the main
    // window closes.
    getProcessor().midiControls.learnMidi (
        getProcessor().document.getParameter<MappableParameter> (mainIds::morphTime));

    // A SafePointer becomes null when its component is deleted, so the check after closing touches
    // no dead object.
    const juce::Component::SafePointer panel (&find<app::SettingsComponent> (*window));
    const juce::Component::SafePointer mappings (&find<MappingsWindow> (*window));
    close();
    EXPECT_TRUE (panel == nullptr && mappings == nullptr);
    // Delivers messages still queued after the processor has gone, so one that refers to it would
    // show up in this test.
    pumpPending();
}

TEST_F (MainWindow, AScreenshotIsFourTimesTheWindowWhateverTheZoom)
{
    settings.setValue ("scaleFactor", 1.5);
    open();
    EXPECT_EQ (ScaleFactorSaver::getScale(), 1.5f);

    const auto file = folder.getChildFile ("shot.png");
    // The file exists already, so saving has to replace it rather than refuse or append.
    ASSERT_TRUE (file.replaceWithText ("older"));
    ASSERT_TRUE (app::saveScreenshot (*window, file));
    // The factor applies to the window's own coordinates, so local bounds of 800 x 600 give 3200 x
    // 2400 pixels at any zoom.
    EXPECT_EQ (juce::ImageFileFormat::loadFrom (file).getBounds(), window->getLocalBounds() * 4);
    // The path leads through a regular file as if it were a folder, so the picture can't be
    // written there.
    EXPECT_FALSE (app::saveScreenshot (*window, file.getChildFile ("inside a file.png")));
}

TEST_F (MainWindow, TheScreenshotsChooserTakesANameAtOnceAndIsNotInThePicture)
{
    // A native dialog is no JUCE component, so find() could not reach it and the simulated keys
    // would not arrive.
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "This desktop has a chooser of its own";

    open();
    const auto file = folder.getChildFile ("shot.png");

    // Cancels the first chooser, to show that the command can open another afterwards.
    window->invokeDirectly (app::commands::screenshot, false);
    pumpPending();
    pressKey (juce::KeyPress::escapeKey);
    ASSERT_TRUE (pumpUntil ([this] { return findShown<juce::FileChooserDialogBox> (*window) == nullptr; }));

    window->invokeDirectly (app::commands::screenshot, false);
    pumpPending();
    // Taken while the chooser is open, since it is gone when the picture exists. The factor turns
    // its bounds into pixels of the picture.
    const auto covered = find<juce::FileChooserDialogBox> (*window).getBounds() * 4;
    // Nothing is clicked first, so the name field must have the keyboard as soon as the chooser
    // opens.
    typeText (file.getFileName());
    auto& browser = find<juce::FileBrowserComponent> (*window);
    ASSERT_EQ (browser.getSelectedFile (0).getFileName(), file.getFileName());

    // Moves the browser to the temporary folder, so that the typed name means the expected file.
    browser.setRoot (folder.folder);
    pressKey (juce::KeyPress::returnKey);
    ASSERT_TRUE (pumpUntil ([&] { return file.existsAsFile(); }));

    // A point on the chooser's left edge, halfway down. If the chooser were in the screenshot, its
    // outline would differ from the plain window painted for comparison.
    const auto onItsOutline = juce::Point (covered.getX(), covered.getCentreY());
    EXPECT_EQ (juce::ImageFileFormat::loadFrom (file).getPixelAt (onItsOutline.x, onItsOutline.y),
               takePicture (*window, 4.0f).getPixelAt (onItsOutline.x, onItsOutline.y));
}
} // namespace kiv::test
