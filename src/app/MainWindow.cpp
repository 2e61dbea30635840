/*
 * Sets up the program's window, restores its place and lays out a title bar drawn by the program.
 * The constructor registers the commands before it shows the window, and starts listening for undo
 * and file changes last; the destructor stores the place and takes these links down while the
 * members still exist. On each resize the window height decides the title bar, the base class then
 * places the buttons and the content, and the menus and title are fitted around them.
 */
#include "app/MainWindow.h"

#include "core/BuildInfo.h"
#include "core/realtime/RefreshRate.h"
#include "editor/shell/EditorSize.h"
#include "widgets/pickers/CallOutBoxCallback.h"

namespace app
{
using namespace kiv::common;

namespace
{
constexpr auto windowStateKey = "windowState";
constexpr auto scaleKey = "scaleFactor";

struct TitleBar
{
    int height, margin;
};

constexpr TitleBar compactTitleBar { 50, 5 };

// Windows up to 149 pixels high get no bar, from 150 to 649 the compact one, and from 650 the tall
// one.
TitleBar chooseTitleBar (int windowHeight)
{
    if (windowHeight < 150)
        return { 0, 0 };

    return windowHeight < 650 ? compactTitleBar : TitleBar { 70, 10 };
}
} // namespace

MainWindow::MainWindow (juce::PropertySet& settings)
    : DocumentWindow (kiv::BuildInfo::productName, juce::Colours::black, allButtons, false),
      holder (settings, commandManager),
      scaleFactorSaver (settings, scaleKey, 1.0),
      sharedCommands (holder.processor.getUndoManager(), holder.processor.wireViewManager, scaleFactorSaver,
                      SharedCommands::WireKey::showsWhileHeld),
      menus (commandManager, holder.processor.fileManager),
      title (getName()),
      logo (settings),
      content (holder)
{
    setBackgroundColour (getLookAndFeel().findColour (backgroundColourId));
    setTitleBarButtonsRequired (allButtons, true);
    // Clicks pass through the title to the window, so that it can be dragged and double-clicked
    // there.
    title.setInterceptsMouseClicks (false, false);
    // The content is a member, so the window must not delete it. The second argument makes the
    // window take its size from the content.
    setContentNonOwned (&content, true);

    // JUCE expects a window's children to go into its content component. Naming the base class
    // puts these on the window itself.
    for (auto* child : std::initializer_list<Component*> { &title, &logo, &menuBar, &resizer })
        Component::addAndMakeVisible (child);

    Component::addChildComponent (dropHighlight);

    setUpCommands();
    restorePlace();

    holder.processor.getUndoManager().addChangeListener (this);
    getFileManager().addListener (this);
}

MainWindow::~MainWindow()
{
    // An open call-out, such as the settings, refers to the holder and must go while that is still
    // alive.
    CallOutBoxCallback::destroyAllIn (*this);
    holder.settings.setValue (windowStateKey, getWindowStateAsString());

    getFileManager().removeListener (this);
    holder.processor.getUndoManager().removeChangeListener (this);
    removeKeyListener (commandManager.getKeyMappings());
    // The base class outlives the members, so it lets go of the content before that is destroyed.
    clearContentComponent();
}

void MainWindow::setUpCommands()
{
    // Registering calls back into getAllCommands and getCommandInfo, so the members that these use
    // must exist by now.
    commandManager.registerAllCommandsForTarget (this);
    commandManager.setFirstCommandTarget (this);
    commandManager.commandStatusChanged();

    // The key mappings turn key presses into commands, but the window only gets key presses when
    // it can have the focus.
    setWantsKeyboardFocus (true);
    addKeyListener (commandManager.getKeyMappings());
}

void MainWindow::restorePlace()
{
    constexpr int wholeEdge = 0xffffff, grip = 20;
    // The first amount is for the top and exceeds any window's height, so the title bar cannot be
    // moved off the screen. On the other sides 20 pixels must stay in view.
    getConstrainer()->setMinimumOnscreenAmounts (wholeEdge, grip, grip, grip);

    // The content would push the window back to this size anyway, but always to the right and downwards.
    getConstrainer()->setMinimumSize (editorSize::minimumWidth,
                                      editorSize::minimumHeight + StatusBar::height + compactTitleBar.height);

    // Only a window that is showing remembers where to return to from full screen.
    kiv::assumeCommonRefreshRateWhereUnknown();
    addToDesktop();
    setVisible (true);

    if (! restoreWindowStateFromString (holder.settings.getValue (windowStateKey)))
    {
        // Without a usable stored place the window is centred at its present size, cut to the work
        // area: 1400 by 1000 in a work area of 1280 by 700 becomes 1280 by 700.
        const auto workArea = editorSize::getWorkArea();
        setBoundsConstrained (workArea.withSizeKeepingCentre (std::min (getWidth(), workArea.getWidth()),
                                                              std::min (getHeight(), workArea.getHeight())));
    }
    else if (const auto desktop = juce::Desktop::getInstance().getDisplays().getTotalBounds (true);
             ! isFullScreen() && ! desktop.contains (getBounds()))
    {
        // A damaged setting can ask for a window larger than all the screens together.
        setBoundsConstrained (getBounds().constrainedWithin (desktop));
    }
}

// The window has a border of its own to drag, but a window manager may want to tile it too.
int MainWindow::getDesktopWindowStyleFlags() const
{
    return DocumentWindow::getDesktopWindowStyleFlags() | juce::ComponentPeer::windowIsResizable;
}

void MainWindow::quit() { getFileManager().askToSaveBeforeClosing (juce::JUCEApplicationBase::quit); }

void MainWindow::resized()
{
    const auto titleBar = chooseTitleBar (getHeight());

    // Setting the height makes JUCE call resized() again, so it is done only when the height
    // differs.
    if (getTitleBarHeight() != titleBar.height)
        setTitleBarHeight (titleBar.height);

    DocumentWindow::resized();
    // Must follow the base class, which places the maximise button that the menu bar is aligned
    // with.
    layOutTitleBar (titleBar.margin);

    dropHighlight.setBounds (getLocalBounds());
    resizer.setBounds (getLocalBounds());
    resizer.setVisible (! isFullScreen());
}

void MainWindow::layOutTitleBar (int margin)
{
    auto area = getLocalBounds().removeFromTop (getTitleBarHeight()).reduced (margin);
    logo.placeAtRightEndOf (area);

    if (const auto* button = getMaximiseButton())
        menuBar.setBounds (
            button->getBounds().reduced (0, 3).withX (button->getRight() + 15).withWidth (getMenuBarWidth()));

    // The title stays in the middle, and gives up words before it runs into the menus.
    const auto inset = std::max (logo.getWidth(), menuBar.getRight() - margin);
    // The same inset on both sides keeps the title centred. With a margin of 10, a logo 120 wide
    // and menus that end at 300, it is 290.
    title.setBounds (area.reduced (inset, 9));
}

int MainWindow::getMenuBarWidth()
{
    int width = 0, index = 0;

    for (const auto& name : menus.getMenuBarNames())
        width += getLookAndFeel().getMenuBarItemWidth (menuBar, index++, name);

    return width;
}

void MainWindow::mouseDoubleClick (const juce::MouseEvent&) { setFullScreen (! isFullScreen()); }

void MainWindow::maximiseButtonPressed()
{
    if (juce::ModifierKeys::currentModifiers.isAltDown() && ! isFullScreen())
        toggleZoomed();
    else
        setFullScreen (! isFullScreen());
}

void MainWindow::toggleZoomed()
{
    // Reads and clears the stored bounds in one step, so that calls alternate between filling the
    // display and going back. Moving the window in between does not change where it returns to.
    if (const auto previous = std::exchange (boundsBeforeZoom, std::nullopt))
    {
        setBounds (*previous);
    }
    else if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
    {
        boundsBeforeZoom = getBounds();
        setBounds (display->userArea);
    }
}
} // namespace app
