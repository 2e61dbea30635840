#pragma once

#include "patch/FileManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
/** What the menu bar offers. Every item carries its own command or action. Message thread. */
struct Menus final : juce::MenuBarModel
{
    Menus (juce::ApplicationCommandManager& commands, kiv::common::FileManager& files);

    juce::StringArray getMenuBarNames() override { return { "File", "Edit", "View" }; }
    juce::PopupMenu getMenuForIndex (int index, const juce::String&) override;
    void menuItemSelected (int, int) override {}

private:
    /** Adds the commands, after a separator unless the menu is still empty. */
    void addGroup (juce::PopupMenu& menu, std::initializer_list<juce::CommandID> ids);

    juce::ApplicationCommandManager& commandManager;
    kiv::common::FileManager& fileManager;
};
} // namespace app
