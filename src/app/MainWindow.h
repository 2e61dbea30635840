#pragma once

#include "app/MainContentComponent.h"
#include "app/Menus.h"
#include "app/WindowBorder.h"
#include "editor/SharedCommands.h"
#include "editor/shell/PatchDropTarget.h"
#include "editor/shell/WindowLogo.h"
#include "editor/shell/WindowLook.h"
#include "widgets/layout/Centered.h"
#include "widgets/look/TitleComponent.h"

namespace app
{
/** The program's one window, and the owner of everything that runs in it. It keeps its place and the interface's scale
    in the settings, and carries out the commands. Message thread.
*/
struct MainWindow final : private kiv::common::WindowLook,
                          juce::DocumentWindow,
                          juce::ApplicationCommandTarget,
                          kiv::common::PatchDropTarget,
                          private juce::ChangeListener,
                          private kiv::common::FileManager::Listener
{
    /** Shows itself. The settings must outlive it. */
    explicit MainWindow (juce::PropertySet& settings);
    ~MainWindow() override;

    /** Ends the program once unsaved changes are saved or given up. */
    void quit();

    void resized() override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void closeButtonPressed() override { quit(); }
    void maximiseButtonPressed() override;
    juce::BorderSize<int> getBorderThickness() const override { return {}; }
    int getDesktopWindowStyleFlags() const override;

    ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override;
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& invocation) override;

    juce::ApplicationCommandManager commandManager;
    ProcessorHolder holder;

private:
    void setUpCommands();
    void restorePlace();
    void layOutTitleBar (int margin);
    int getMenuBarWidth();
    void toggleZoomed();

    void describeOwnCommand (juce::CommandID id, juce::ApplicationCommandInfo& info);
    void enableCommandsOnceDialogsClose();
    void takeScreenshot();
    void randomizeColours();

    kiv::common::FileManager& getFileManager() override { return holder.processor.fileManager; }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { commandManager.commandStatusChanged(); }
    void recentFilesChanged() override { commandManager.commandStatusChanged(); }

    kiv::common::ScaleFactorSaver scaleFactorSaver;
    kiv::common::SharedCommands sharedCommands;
    Menus menus;

    juce::MenuBarComponent menuBar { &menus };
    kiv::Centered<kiv::TitleComponent> title;
    kiv::common::WindowLogo logo;
    MainContentComponent content;
    WindowBorder resizer { *this };

    /** Set while ALT with the maximise button has the window fill its display. */
    std::optional<juce::Rectangle<int>> boundsBeforeZoom;

    std::unique_ptr<juce::FileChooser> screenshotChooser;
    juce::TimedCallback dialogWatch { [this] { enableCommandsOnceDialogsClose(); } };
};
} // namespace app
