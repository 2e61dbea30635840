/*
 * Builds each menu afresh when JUCE asks for it, so the recent files are up to date. The command
 * items take their text, key and state from the command manager, which also runs them; that is why
 * menuItemSelected has nothing to do.
 */
#include "app/Menus.h"

#include "app/CommandIds.h"

namespace app
{
namespace
{
// The order must match getMenuBarNames, since JUCE passes the position of the name as the index.
enum
{
    fileMenu,
    editMenu,
    viewMenu
};
} // namespace

Menus::Menus (juce::ApplicationCommandManager& commands, kiv::common::FileManager& files)
    : commandManager (commands), fileManager (files)
{
    // Lets the menu bar update itself when the status of a command changes.
    setApplicationCommandManagerToWatch (&commandManager);
}

juce::PopupMenu Menus::getMenuForIndex (int index, const juce::String&)
{
    juce::PopupMenu menu;

    if (index == fileMenu)
    {
        addGroup (menu, { commands::newDocument, commands::open });
        menu.addSubMenu ("Open Recent", fileManager.makeRecentFilesMenu());
        menu.addCommandItem (&commandManager, commands::save);
        menu.addCommandItem (&commandManager, commands::saveAs);
        addGroup (menu, { commands::screenshot });
        addGroup (menu, { commands::quit });
    }
    else if (index == editMenu)
    {
        addGroup (menu, { commands::undo, commands::redo });
        addGroup (menu, { commands::showSettings });
    }
    else if (index == viewMenu)
    {
        addGroup (menu, { commands::zoomIn, commands::zoomOut, commands::resetZoom });
        addGroup (menu, { commands::showWires });
    }

    return menu;
}

void Menus::addGroup (juce::PopupMenu& menu, std::initializer_list<juce::CommandID> ids)
{
    menu.addSeparator();

    for (const auto id : ids)
        menu.addCommandItem (&commandManager, id);
}
} // namespace app
