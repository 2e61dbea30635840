/*
 * Lists, describes and carries out the commands that reach the window. The command manager calls
 * getCommandInfo for a command's text, key and state: sharedCommands fills it in first, then
 * describeOwnCommand adds the window's own. While a dialog is open the commands are reported as
 * inactive, and a timer polls until they can be enabled again. In perform, whatever the window
 * does not handle itself goes on to sharedCommands.
 */
#include "app/CommandIds.h"
#include "app/MainWindow.h"
#include "app/RandomColours.h"
#include "app/Screenshot.h"

namespace app
{
namespace
{
constexpr int commandKey = juce::ModifierKeys::commandModifier;
constexpr int shiftKey = juce::ModifierKeys::shiftModifier;
constexpr int altKey = juce::ModifierKeys::altModifier;

constexpr int dialogWatchIntervalMs = 100;

/** Call-out boxes are modal too, but leave the commands available. */
bool isDialogOpen()
{
    // Modal components stack up, so all of them are looked at: a dialog beneath a call-out still
    // counts.
    for (int index = 0; index < juce::Component::getNumCurrentlyModalComponents(); ++index)
        if (dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent (index)) == nullptr)
            return true;

    return false;
}
} // namespace

void MainWindow::getAllCommands (juce::Array<juce::CommandID>& ids)
{
    // The shared commands belong here too, since the manager knows only what is listed. A command
    // left out would lose its key and its menu item.
    ids.addArray ({ commands::zoomIn, commands::zoomOut, commands::resetZoom, commands::newDocument,
                    commands::showAbout, commands::showSettings, commands::open, commands::save, commands::saveAs,
                    commands::undo, commands::redo, commands::screenshot, commands::showWires,
                    commands::randomizeColours, commands::randomize, commands::quit });
}

void MainWindow::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // Both are asked about every id, and describeOwnCommand leaves info untouched for an id that
    // is not its own.
    sharedCommands.getCommandInfo (id, info);
    describeOwnCommand (id, info);

    // Has to come last, because the description of save sets the active state itself and would
    // undo this. Starting the timer while it runs only restarts its interval.
    if (isDialogOpen())
    {
        info.setActive (false);
        dialogWatch.startTimer (dialogWatchIntervalMs);
    }
}

// Nothing announces the end of a modal state, and the buttons that it disabled would stay so.
void MainWindow::enableCommandsOnceDialogsClose()
{
    if (isDialogOpen())
        return;

    dialogWatch.stopTimer();
    // Makes the manager ask getCommandInfo again, which starts the timer anew if another dialog
    // has opened by then.
    commandManager.commandStatusChanged();
}

void MainWindow::describeOwnCommand (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    using kiv::common::describeCommand;

    switch (id)
    {
        case commands::newDocument:
            return describeCommand (info, "New", "New document", "File", 'n', commandKey);

        case commands::open:
            return describeCommand (info, "Open...", "Open patch file", "File", 'o', commandKey);

        case commands::save:
        {
            const auto file = getFileManager().getCurrentFile();
            describeCommand (info, "Save", "Save patch file to " + file.getFileName(), "File", 's', commandKey);
            // Inactive only while the file is on disk and has no changes. A patch that was never
            // saved, or whose file was deleted, can be saved even when unmodified.
            return info.setActive (! file.existsAsFile() || getFileManager().isModified());
        }

        case commands::saveAs:
            // Shares its letter with save, so shift is what tells the two apart.
            return describeCommand (info, "Save as...", "Save patch file to new file", "File", 's',
                                    commandKey | shiftKey);

        case commands::quit:
            return describeCommand (info, "Quit", "Quits the application", "File", 'q', commandKey);

        case commands::showSettings:
            return describeCommand (info, "Settings...", "Open application settings", "Edit", ',', commandKey);

        case commands::screenshot:
            return describeCommand (info, "Take a screenshot...",
                                    "Save a screenshot of the window as a high-definition image", "View", '4',
                                    commandKey);

        case commands::randomizeColours:
            return describeCommand (info, "Change the application skin", "Randomize all colors", "View", 'f',
                                    commandKey | altKey | shiftKey);

        case commands::showAbout:
            return info.setInfo ("About " + getName(), "Show About window", "Help", 0);

        default:
            return;
    }
}

// Returning true tells JUCE that the command was handled. The window names no next target, so one
// that sharedCommands turns down too goes nowhere.
bool MainWindow::perform (const InvocationInfo& invocation)
{
    switch (invocation.commandID)
    {
        case commands::newDocument:
            getFileManager().resetToInitialState();
            break;

        case commands::open:
            getFileManager().askUserToLoadState();
            break;

        case commands::save:
            getFileManager().saveCurrentFile();
            break;

        case commands::saveAs:
            getFileManager().askUserToSaveState();
            break;

        case commands::quit:
            quit();
            break;

        case commands::showSettings:
            content.showSettings();
            break;

        case commands::screenshot:
            takeScreenshot();
            break;

        case commands::randomizeColours:
            randomizeColours();
            break;

        case commands::showAbout:
            logo.showAboutWindow();
            break;

        default:
            return sharedCommands.perform (invocation);
    }

    return true;
}

// Runs in steps: the chooser opens and this returns at once, the callback receives the chosen
// file, and a later message takes the picture.
void MainWindow::takeScreenshot()
{
    using Browser = juce::FileBrowserComponent;

    const auto save = [this] (const juce::FileChooser& chooser)
    {
        // An empty result means that the user cancelled.
        if (chooser.getResult() == juce::File())
            return;

        // For now JUCE's own chooser still covers the window, and the buttons are still disabled.
        commandManager.commandStatusChanged();

        // Waiting for a later message lets the chooser disappear and the buttons refresh before
        // the snapshot. The window may be closed in the meantime, hence the SafePointer, and the
        // file is copied so as not to depend on the chooser.
        juce::MessageManager::callAsync (
            [self = SafePointer (this), file = chooser.getResult()]() mutable
            {
                if (self != nullptr && ! saveScreenshot (*self, file))
                    self->getFileManager().getDialogs().showWarning ("Saving error",
                                                                     "Could not write to the specified file.");
            });
    };

    // Kept in a member because the dialog closes when its FileChooser is destroyed, and a local
    // one would be gone as soon as this method returns.
    screenshotChooser =
        std::make_unique<juce::FileChooser> ("Save screenshot", juce::File(), "*.png", true, false, this);
    screenshotChooser->launchAsync (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting, save);
}

void MainWindow::randomizeColours()
{
    using Look = kiv::common::LookAndFeel;

    // Each look gets a scheme of its own, so the window, call-outs, editor and selectors will not
    // match each other.
    for (auto* look : { &Look::getWindowInstance(), &Look::getCallOutInstance(), &Look::getEditorInstance(),
                        &Look::getSelectorInstance() })
        randomizeColourScheme (*look);

    // The window keeps a copy of its background colour, which a change of scheme does not reach,
    // so it is looked up again as in the constructor.
    setBackgroundColour (getLookAndFeel().findColour (backgroundColourId));
    sendLookAndFeelChange();
}
} // namespace app
